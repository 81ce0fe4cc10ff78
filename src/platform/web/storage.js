// The data folder is in memory, and mirrored in localStorage. Where storage is refused it lasts for this visit.
const storage = {
  key: 'waterlab.files',

  restore(folder) {
    FS.mkdir(folder);
    try {
      const files = JSON.parse(localStorage.getItem(this.key)) || {};
      for (const name of Object.keys(files)) FS.writeFile(folder + '/' + name, String(files[name]));
    } catch (error) {
      console.warn('waterlab: stored data cannot be read: ' + error);
    }
  },

  save(folder) {
    const files = {};
    for (const name of FS.readdir(folder)) {
      if (!name.startsWith('.')) files[name] = FS.readFile(folder + '/' + name, {encoding: 'utf8'});
    }
    try {
      localStorage.setItem(this.key, JSON.stringify(files));
    } catch (error) {
      console.warn('waterlab: data cannot be stored: ' + error);
    }
  },
};
