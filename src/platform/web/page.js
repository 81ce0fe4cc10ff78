// The page around the laboratory: its size, its frames, the keyboard, and messages in place of the picture.
const page = {
  canvas: document.getElementById('canvas'),
  keyboard: document.getElementById('keyboard'),
  inApp: location.hash === '#app',  // Shown by the Android package.
  size: {width: 0, height: 0},
  field: null,  // The bottom edge of the text field being typed in, from the top of the canvas.
  touching: false,
  stopped: false,

  say(text) {
    document.getElementById('message').textContent = text;
  },

  stop(text) {
    this.stopped = true;
    this.say(text);
  },

  run() {
    listenForInput(this.canvas, this.keyboard, this);
    this.canvas.addEventListener('webglcontextlost', (event) => {
      event.preventDefault();  // Or it is never restored.
      ccall('waterlab_set_drawing', 'boolean', ['boolean'], [false]);
      this.say('正在恢复画面……');
    });
    this.canvas.addEventListener('webglcontextrestored', () => {
      if (ccall('waterlab_set_drawing', 'boolean', ['boolean'], [true]) && !this.stopped) this.say('');
    });

    let last;
    const frame = (now) => {
      if (this.stopped) return;
      this.fit();
      const elapsed = (now - (last === undefined ? now : last)) / 1000;
      last = now;
      const {width, height} = this.size;
      if (_waterlab_frame(elapsed, width, height, this.canvas.width, this.canvas.height)) requestAnimationFrame(frame);
      else this.quit();
    };
    requestAnimationFrame(frame);
    this.say('');
  },

  fit() {
    // A keyboard that takes part of the window must not shrink the laboratory: the picture slides up instead.
    const squeezed = this.field !== null && innerWidth === this.size.width && innerHeight < this.size.height;
    if (!squeezed) this.size = {width: Math.max(innerWidth, 1), height: Math.max(innerHeight, 1)};
    const density = Math.min(devicePixelRatio, 3);
    for (const side of ['width', 'height']) {
      const pixels = Math.round(this.size[side] * density);
      if (this.canvas[side] !== pixels) this.canvas[side] = pixels;
      this.canvas.style[side] = this.size[side] + 'px';
    }
    if (this.touching) return;
    // A full-screen app is not told how much the keyboard covers; on its side, a phone's takes over half.
    const uncovered = this.inApp ? this.size.height * 0.4 : Math.min(innerHeight, visualViewport.height);
    this.canvas.style.top = (this.field === null ? 0 : Math.min(0, uncovered - this.field - 12)) + 'px';
  },

  fingersDown(touching) {
    this.touching = touching;
    // Phones show the keyboard only for a focus that comes from the end of a tap.
    if (!touching && this.field !== null) {
      this.keyboard.blur();
      this.keyboard.focus({preventScroll: true});
    }
  },

  setCursor(pixels, width, height) {
    this.canvas.style.cursor = '';
    if (!pixels) return;
    const picture = Object.assign(document.createElement('canvas'), {width, height});
    const rgba = new Uint8ClampedArray(HEAPU8.subarray(pixels, pixels + 4 * width * height));
    picture.getContext('2d').putImageData(new ImageData(rgba, width), 0, 0);
    this.canvas.style.cursor = `url(${picture.toDataURL()}) 0 0, auto`;
  },

  beginTyping(bottom) {
    this.field = this.size.height - bottom;
    this.keyboard.focus({preventScroll: true});
  },

  endTyping() {
    this.field = null;
    this.keyboard.blur();
  },

  quit() {
    this.stop('实验室已退出，现在可以关闭此页面。');
    if (this.inApp) location.href = 'waterlab:quit';
  },
};

Module['onAbort'] = () => page.stop('实验室无法继续运行，请刷新页面重试。');
