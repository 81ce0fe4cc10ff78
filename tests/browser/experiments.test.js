// Each experiment is played to its end with real touch events. The same input gives the same run, so the page
// must show each hint in the very frame in which the desktop build showed it.
import assert from 'node:assert/strict';
import {after, describe, test} from 'node:test';
import {launch, Phone, recording} from './phone.js';

const experiments = {
  HX0: 'HX1_Button',
  HX1: 'HX2_Button',
  HX33: 'HX3_Button',
  4: 'HX4_Button',
  5: 'HX5_Button',
  6: 'HX6_Button',
  JT3: 'jianduCD',
};

const browser = await launch();
after(() => browser.close());

describe('played with fingers', {concurrency: 4}, () => {
  for (const [scene, button] of Object.entries(experiments)) {
    test(scene, async (t) => {
      const phone = await Phone.open(browser);
      for (const step of recording(button, scene)) {
        await phone.runTo(step.frame);
        if (step.touch) await phone.touch(step);
        else if (step.type) await phone.page.keyboard.insertText(step.type);
        else assert.equal(await phone.textAt(step.path), step.shows, `frame ${step.frame}`);
      }
      assert.ok(await phone.coloursOnScreen() > 300);
      assert.deepEqual(phone.complaints, []);
      t.diagnostic(`WebAssembly heap: ${await phone.page.evaluate(() => Module.HEAP8.length >> 20)} MB`);
      await phone.page.close();
    });
  }
});
