// From a key press in a Transform window field to the canvas painted with the new picture, in
// headless Chromium: the key event's time stamp to the next animation frame after the page has
// drawn; median and 95th percentile over many edits that each make a valid scene.
//   node measure-edits.mjs DRIVER_DIR SITE_DIR [EDITS]
import { createRequire } from 'node:module';
import { join } from 'node:path';

import { launchChromium, serveSite } from '../../tests/web/local-site.mjs';

const [driverDir, siteDir, editsText] = process.argv.slice(2);
const edits = Number(editsText || 200);
const puppeteer = createRequire(join(driverDir, 'package.json'))('puppeteer-core');
const { origin, server } = await serveSite(siteDir);
const browser = await launchChromium(puppeteer, { width: 1200, height: 800, deviceScaleFactor: 1 });
const page = await browser.newPage();
await page.goto(`${origin}/index.html?explore`);
await page.waitForFunction(() => document.body.dataset.ready === 'true');
// The first matrix field has the focus. Each edit's time: key down to the frame that shows it.
// The page's own input listener came first, so the second one here runs once the picture is
// drawn into the canvas: that is the work an edit costs.
await page.evaluate(() => {
  window.editTimes = [];
  window.workTimes = [];
  const field = document.activeElement;
  let pressed = 0;
  field.addEventListener('keydown', (event) => {
    pressed = event.timeStamp;
    requestAnimationFrame(() => window.editTimes.push(performance.now() - pressed));
  });
  field.addEventListener('input', () => window.workTimes.push(performance.now() - pressed));
});
for (let i = 0; i < edits; i += 1) {
  await page.keyboard.press('End');
  await page.keyboard.press('Backspace');
  await page.keyboard.press(String(i % 9 + 1)); // "-1" .. "-9": always a valid matrix
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}
const sorted = (list) => list.sort((a, b) => a - b);
const at = (list, q) => list[Math.min(list.length - 1, Math.floor(q * list.length))].toFixed(1);
const times = sorted((await page.evaluate(() => window.editTimes)).filter((_, i) => i % 3 === 2));
const work = sorted((await page.evaluate(() => window.workTimes)).filter((_, i) => i % 2 === 1));
console.log(`key press to the picture drawn into the canvas, over ${work.length} edits: median ${at(work, 0.5)} ms, 95th percentile ${at(work, 0.95)} ms`);
console.log(`key press to the next frame after it, over ${times.length} edits: median ${at(times, 0.5)} ms, 95th percentile ${at(times, 0.95)} ms`);
await browser.close();
server.close();
