// The played motion's frames in headless Chromium: the work of each animation frame the page
// asks for (the timers' tick and the canvas painted), and the time from one frame to the next;
// median and 95th percentile over several plays.
//   node measure-play.mjs DRIVER_DIR SITE_DIR [PLAYS]
import { createRequire } from 'node:module';
import { join } from 'node:path';

import { launchChromium, serveSite } from '../../tests/web/local-site.mjs';

const [driverDir, siteDir, playsText] = process.argv.slice(2);
const plays = Number(playsText || 10);
const puppeteer = createRequire(join(driverDir, 'package.json'))('puppeteer-core');
const { origin, server } = await serveSite(siteDir);
const browser = await launchChromium(puppeteer, { width: 1200, height: 800, deviceScaleFactor: 1 });
const page = await browser.newPage();
// Every frame callback the page asks for, timed.
await page.evaluateOnNewDocument(() => {
  window.frameWork = [];
  window.frameStamps = [];
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((stamp) => {
    const start = performance.now();
    callback(stamp);
    window.frameWork.push(performance.now() - start);
    window.frameStamps.push(stamp);
  });
});
await page.goto(`${origin}/index.html`);
await page.waitForFunction(() => document.body.dataset.ready === 'true');
await page.focus('canvas');
const intervals = [];
let work = [];
for (let i = 0; i < plays; i += 1) {
  await page.evaluate(() => {
    window.frameWork = [];
    window.frameStamps = [];
    window.heardBefore = document.getElementById('announcer').textContent;
  });
  await page.keyboard.press('F8');
  await page.waitForFunction(() => {
    const heard = document.getElementById('announcer').textContent;
    return heard !== window.heardBefore && heard.startsWith('played the transform');
  }, { timeout: 10000 });
  const { frameWork, frameStamps } = await page.evaluate(() => ({ frameWork: window.frameWork, frameStamps: window.frameStamps }));
  // Callbacks of one frame share its time stamp: their work adds up.
  const frames = new Map();
  frameStamps.forEach((stamp, k) => frames.set(stamp, (frames.get(stamp) || 0) + frameWork[k]));
  const stamps = [...frames.keys()];
  work = work.concat([...frames.values()]);
  for (let k = 1; k < stamps.length; k += 1) intervals.push(stamps[k] - stamps[k - 1]);
  if (i === 0) console.log(`one play: ${stamps.length} frames over ${(stamps.at(-1) - stamps[0]).toFixed(0)} ms`);
}
const sorted = (list) => list.sort((a, b) => a - b);
const at = (list, q) => list[Math.min(list.length - 1, Math.floor(q * list.length))].toFixed(1);
sorted(work);
sorted(intervals);
console.log(`the page's work in a frame of the play, over ${work.length} frames: median ${at(work, 0.5)} ms, 95th percentile ${at(work, 0.95)} ms`);
console.log(`frame to frame, over ${intervals.length} intervals: median ${at(intervals, 0.5)} ms, 95th percentile ${at(intervals, 0.95)} ms`);
await browser.close();
server.close();
