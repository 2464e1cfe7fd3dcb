// From a pointer move while corner B is dragged to the canvas painted with the picture for it, in
// headless Chromium: the move event's time stamp to the picture drawn into the canvas, and to the
// first frame that shows it; median and 95th percentile.
//   node measure-drag.mjs DRIVER_DIR SITE_DIR [MOVES]
import { createRequire } from 'node:module';
import { join } from 'node:path';

import { launchChromium, serveSite } from '../../tests/web/local-site.mjs';

const [driverDir, siteDir, movesText] = process.argv.slice(2);
const moves = Number(movesText || 200);
const puppeteer = createRequire(join(driverDir, 'package.json'))('puppeteer-core');
const { origin, server } = await serveSite(siteDir);
const browser = await launchChromium(puppeteer, { width: 800, height: 700, deviceScaleFactor: 1 });
const page = await browser.newPage();
await page.goto(`${origin}/index.html`);
await page.waitForFunction(() => document.body.dataset.ready === 'true');
await page.keyboard.press('Enter');
// The page's own move listener came first and has drawn the move into the canvas by the time
// the one here runs; the frame it asks for is the first that shows it.
await page.evaluate(() => {
  window.drawnTimes = [];
  window.frameTimes = [];
  const raw = 'onpointerrawupdate' in window; // the first the page hears of a mouse's move
  document.querySelector('canvas').addEventListener(raw ? 'pointerrawupdate' : 'pointermove', (event) => {
    const moved = event.timeStamp;
    window.drawnTimes.push(performance.now() - moved);
    requestAnimationFrame(() => window.frameTimes.push(performance.now() - moved));
  });
});
const box = await (await page.$('canvas')).boundingBox();
await page.mouse.move(box.x + 273.5, box.y + 429.5);
await page.mouse.down();
for (let i = 0; i < moves; i += 1) {
  // Back and forth across a few snap steps, so that each move draws another picture.
  await page.mouse.move(box.x + 273.5 + (i % 2 ? 40 : 0), box.y + 429.5 - (i % 3) * 12);
  // The next move at a random point of a frame, as a hand's moves come.
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, Math.random() * 16))));
}
await page.mouse.up();
const sorted = (list) => list.sort((a, b) => a - b);
const at = (list, q) => list[Math.min(list.length - 1, Math.floor(q * list.length))].toFixed(1);
const drawn = sorted(await page.evaluate(() => window.drawnTimes));
const frames = sorted(await page.evaluate(() => window.frameTimes));
console.log(`pointer move to the picture drawn into the canvas, over ${drawn.length} moves: median ${at(drawn, 0.5)} ms, 95th percentile ${at(drawn, 0.95)} ms`);
console.log(`pointer move to the first frame that shows it, over ${frames.length} moves: median ${at(frames, 0.5)} ms, 95th percentile ${at(frames, 0.95)} ms`);
await browser.close();
server.close();
