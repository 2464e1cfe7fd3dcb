// Page load to the first picture on the canvas (the page's performance mark), beside a blank
// page's load from the same server, in headless Chromium; medians of several fresh loads.
//   node measure-load.mjs DRIVER_DIR SITE_DIR [LOADS]
import { createRequire } from 'node:module';
import { join } from 'node:path';

import { launchChromium, serveSite } from '../../tests/web/local-site.mjs';

const [driverDir, siteDir, loadsText] = process.argv.slice(2);
const loads = Number(loadsText || 10);
const puppeteer = createRequire(join(driverDir, 'package.json'))('puppeteer-core');
const blank = '<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>Blank</title>' +
  '<link rel="icon" href="data:,"></head><body></body></html>';
const { origin, server } = await serveSite(siteDir, { '/blank.html': blank });
const browser = await launchChromium(puppeteer);

async function timeLoad(path, measure) {
  const times = [];
  for (let i = 0; i < loads; i += 1) {
    const context = await browser.createBrowserContext(); // a cold cache each time
    const page = await context.newPage();
    await page.goto(origin + path, { waitUntil: 'load' });
    times.push(await page.waitForFunction(measure, { polling: 10 }).then((h) => h.jsonValue()));
    await context.close();
  }
  times.sort((a, b) => a - b);
  return times[Math.floor(times.length / 2)];
}

const blankLoad = await timeLoad('/blank.html', () => performance.timing.loadEventEnd > 0 &&
  performance.getEntriesByType('navigation')[0].loadEventEnd);
const firstPicture = await timeLoad('/index.html', () => {
  const mark = performance.getEntriesByName('lt-first-picture')[0];
  return mark ? mark.startTime : 0;
});
console.log(`blank page loaded: ${blankLoad.toFixed(1)} ms; the program's first picture on the canvas: ${firstPicture.toFixed(1)} ms (medians of ${loads} cold loads)`);
await browser.close();
server.close();
