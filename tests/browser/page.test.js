import assert from 'node:assert/strict';
import {statSync} from 'node:fs';
import {after, test} from 'node:test';
import {launch, pageUrl, Phone, recording} from './phone.js';

const browser = await launch();
after(() => browser.close());

const [start, firstExperiment, acknowledge, flask] =
    recording('HX1_Button', 'HX0').filter((step) => step.touch === 'down');
const hint = 'Canvas/CZTSBI/TSKT';
const menu = [875, 27], menuItem = (row) => [850, 73 + 38.6 * row];

const shareChanged = (before, after) => after.filter((value, i) => Math.abs(value - before[i]) > 30).length / after.length;

async function atTheBench(prepare) {
  const phone = await Phone.open(browser, prepare);
  for (const {x, y} of [start, firstExperiment, acknowledge]) await phone.tap(x, y);
  assert.match(await phone.textAt(hint), /请点击锥形瓶/);
  await phone.runTo(phone.frame + 300);
  return phone;
}

test('the page is one small file that starts, and remembers the first run', async () => {
  assert.ok(statSync(pageUrl).size <= 3e6);
  const phone = await Phone.open(browser);
  assert.equal(await phone.message(), '');
  assert.ok(await phone.coloursOnScreen() > 300);
  assert.equal(await phone.textAt('FirstRun'), 'FirstRun');
  await phone.tap(start.x, start.y);
  assert.equal(await phone.textAt('FirstRun'), '');
  await phone.load();
  assert.equal(await phone.textAt('FirstRun'), '');
  assert.deepEqual(phone.requests, [pageUrl.href, pageUrl.href]);
  assert.deepEqual(phone.complaints, []);
});

test('it follows the window, and quitting says so', async () => {
  const phone = await atTheBench();
  await phone.page.setViewportSize({width: 500, height: 800});
  await phone.look();
  assert.deepEqual(await phone.page.evaluate(() => [canvas.width, canvas.height]), [500, 800]);
  await phone.page.setViewportSize({width: 915, height: 412});
  await phone.look();
  await phone.tap(...menu);
  await phone.tap(...menuItem(7));
  assert.match(await phone.message(), /可以关闭/);
});

test('a tapped field takes the keyboard, and stays above it', async () => {
  const phone = await atTheBench();
  const field = 'SYSJ_HX0/SYSJ_HX0_SJ/InputField7';
  await phone.tap(...menu);
  await phone.tap(...menuItem(2));
  await phone.tap(175, 205);
  assert.equal(await phone.page.evaluate(() => document.activeElement.id), 'keyboard');
  await phone.page.keyboard.type('12.49');
  await phone.page.keyboard.press('Backspace');
  await phone.page.evaluate(() => document.execCommand('delete'));  // As an on-screen keyboard does it.
  await phone.page.setViewportSize({width: 915, height: 160});
  await phone.runTo(phone.frame + 2);
  assert.equal(await phone.textAt(field), '12.');
  const {y, height} = await phone.page.locator('#canvas').boundingBox();
  assert.ok(height === 412 && 205 + y > 0 && 205 + y < 150, `the picture is at ${y}`);
});

test('the mouse makes things glow, and its wheel zooms', async () => {
  const phone = await atTheBench();
  const cyanPixels = (rgba) => rgba.filter((red, i) => i % 4 === 0 && rgba[i + 2] - red > 110 && rgba[i + 1] > 200).length;
  const before = await phone.look();
  await phone.page.mouse.move(flask.x, flask.y);
  await phone.runTo(phone.frame + 2);
  assert.ok(cyanPixels(await phone.look()) > cyanPixels(before) + 5);
  await phone.page.mouse.move(455, 100);
  await phone.page.mouse.wheel(0, -300);
  await phone.page.waitForTimeout(300);
  await phone.runTo(phone.frame + 60);
  assert.ok(shareChanged(before, await phone.look()) > 0.1);
  assert.deepEqual(phone.complaints, []);
});

test('after a lost context the experiment is drawn where it was', async () => {
  const phone = await atTheBench();
  const before = await phone.look();
  await phone.page.evaluate(async () => {
    const happens = (event) => new Promise((done) => canvas.addEventListener(event, () => setTimeout(done)));
    const switcher = canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
    switcher.loseContext();
    await happens('webglcontextlost');
    tick(100, true);
    switcher.restoreContext();
    await happens('webglcontextrestored');
  });
  assert.equal(await phone.message(), '');
  assert.ok(shareChanged(before, await phone.look()) < 0.02);
  assert.deepEqual(phone.complaints, []);
});

test('a tab that was hidden does not race to catch up', async () => {
  const phone = await atTheBench();
  await phone.tap(flask.x, flask.y);  // Washing the flask takes over three seconds.
  await phone.page.evaluate(() => [60000, 17, 17].forEach((milliseconds) => tick(milliseconds)));
  assert.match(await phone.textAt(hint), /请点击锥形瓶/);
  await phone.runTo(phone.frame + 240);
  assert.match(await phone.textAt(hint), /请点击纯水瓶/);
});

test('it runs without storage', async () => {
  const phone = await atTheBench(() => Object.defineProperty(window, 'localStorage', {get() { throw new Error('refused'); }}));
  assert.deepEqual(phone.complaints, []);
});

test('without WebGL 2 it says so', async () => {
  const phone = await Phone.open(browser, () => HTMLCanvasElement.prototype.getContext = () => null);
  assert.match(await phone.message(), /不支持 WebGL 2/);
});
