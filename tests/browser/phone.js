import {execFileSync} from 'node:child_process';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

const build = new URL('../../build/', import.meta.url);
export const pageUrl = new URL('web/waterlab.html', build);

// What the simulated student's fingers do to get through an experiment; see record.cpp.
export const recording = (button, scene) => JSON.parse(
    execFileSync(fileURLToPath(new URL('release/bin/record', build)), [button, scene], {maxBuffer: 1 << 28}));

export const launch = () => chromium.launch({
  executablePath: process.env.CHROMIUM ?? execFileSync('sh', ['-c', 'command -v chromium']).toString().trim(),
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic'],
});

// Runs in the page. The test, not the display, says when a frame is due; and a software renderer is so slow
// that triangles are drawn only for frames that the test looks at.
function takeOverTheClock() {
  let due, now = 0, looking = false;
  window.requestAnimationFrame = (callback) => due = callback;
  for (const name of ['drawElements', 'drawArrays', 'clear', 'blitFramebuffer']) {
    const draw = WebGL2RenderingContext.prototype[name];
    WebGL2RenderingContext.prototype[name] = function(...args) {
      if (looking) draw.apply(this, args);
    };
  }
  window.tick = (milliseconds, look) => {
    const callback = due;
    due = null;
    looking = look;
    callback?.(now += milliseconds);
  };
}

// The page on a phone held sideways.
export class Phone {
  complaints = [];
  requests = [];
  frame = 0;
  #fingers = new Map();

  static async open(browser, prepare) {
    const phone = new Phone();
    const context = await browser.newContext({viewport: {width: 915, height: 412}, hasTouch: true});
    const page = phone.page = await context.newPage();
    phone.devTools = await context.newCDPSession(page);
    page.on('pageerror', (error) => phone.complaints.push(String(error)));
    page.on('console', (message) => {
      if (message.type() === 'error' || /GL_INVALID|WebGL: INVALID/.test(message.text())) phone.complaints.push(message.text());
    });
    page.on('request', (request) => request.url().startsWith('data:') || phone.requests.push(request.url()));
    await page.addInitScript(takeOverTheClock);
    if (prepare) await page.addInitScript(prepare);
    await phone.load();
    return phone;
  }

  async load() {
    await this.page.goto(pageUrl.href);
    await this.page.waitForFunction(() => !document.getElementById('message').textContent.includes('加载'), null, {polling: 50});
    await this.page.evaluate(() => tick(0));
    this.frame = 0;
  }

  async runTo(frame) {
    if (frame <= this.frame) return;
    await this.page.evaluate((frames) => {
      for (; frames > 0; frames -= 12) tick(Math.min(frames, 12) * 1000 / 60);
    }, frame - this.frame);
    this.frame = frame;
  }

  async touch({touch, finger, x, y}) {
    const point = {id: finger, x, y};
    touch === 'up' ? this.#fingers.delete(finger) : this.#fingers.set(finger, point);
    await this.devTools.send('Input.dispatchTouchEvent', {
      type: {down: 'touchStart', move: 'touchMove', up: 'touchEnd'}[touch],
      touchPoints: touch === 'up' ? [point] : [...this.#fingers.values()],
    });
  }

  async tap(x, y) {
    for (const touch of ['down', 'up']) await this.touch({touch, finger: 0, x, y});
    await this.runTo(this.frame + 4);
  }

  message = () => this.page.textContent('#message');

  // The text of a label or field, the name of anything else, or '' if it is not there.
  textAt = (path) => this.page.evaluate((path) => Module.ccall('waterlab_text_at', 'string', ['string'], [path]), path);

  // Draws the next frame, and returns a coarse copy of it as RGBA bytes.
  async look() {
    ++this.frame;
    return this.page.evaluate(() => {
      tick(1000 / 60, true);
      const copy = new OffscreenCanvas(183, 82).getContext('2d');
      copy.drawImage(document.getElementById('canvas'), 0, 0, 183, 82);
      return [...copy.getImageData(0, 0, 183, 82).data];
    });
  }

  async coloursOnScreen() {
    return new Set(new Uint32Array(new Uint8Array(await this.look()).buffer)).size;
  }
}
