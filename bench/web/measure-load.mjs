// Page load to the first picture on the canvas (the page's performance mark), beside a blank
// page's load from the same server, in headless Chromium; medians of several fresh loads.
//   node measure-load.mjs DRIVER_DIR SITE_DIR [LOADS]
import { existsSync, readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { extname, join, normalize } from 'node:path';

const [driverDir, siteDir, loadsText] = process.argv.slice(2);
const loads = Number(loadsText || 10);
const puppeteer = createRequire(join(driverDir, 'package.json'))('puppeteer-core');
const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml',
};
const blank = '<!DOCTYPE html><html lang="en"><head><meta charset="utf-8"><title>Blank</title>' +
  '<link rel="icon" href="data:,"></head><body></body></html>';
const server = createServer((request, response) => {
  const path = normalize(new URL(request.url, 'http://x').pathname);
  if (path === '/blank.html') {
    response.writeHead(200, { 'Content-Type': 'text/html' }).end(blank);
    return;
  }
  const file = join(siteDir, path);
  if (!file.startsWith(siteDir) || !existsSync(file)) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' });
  response.end(readFileSync(file));
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await puppeteer.launch({
  executablePath: ['/usr/bin/chromium-headless-shell', '/usr/bin/chromium'].find(existsSync),
  headless: 'shell',
  // As root (CI) Chromium's sandbox will not start; in a container /dev/shm may be small.
  args: [...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []), '--disable-dev-shm-usage'],
});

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
