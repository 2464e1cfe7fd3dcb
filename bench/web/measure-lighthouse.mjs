// Lighthouse 12's performance score of the page, on desktop and as a phone, with its timings.
// Timings depend on how busy the machine is: a figure to read, not a test.
//   node measure-lighthouse.mjs DRIVER_DIR SITE_DIR
import { join } from 'node:path';
import { createRequire } from 'node:module';
import { pathToFileURL } from 'node:url';

import { launchChromium, serveSite } from '../../tests/web/local-site.mjs';

const [driverDir, siteDir] = process.argv.slice(2);
const puppeteer = createRequire(join(driverDir, 'package.json'))('puppeteer-core');
const lighthouseDir = join(driverDir, 'node_modules', 'lighthouse');
const { default: lighthouse } = await import(pathToFileURL(join(lighthouseDir, 'core', 'index.js')).href);
const { default: desktopConfig } = await import(pathToFileURL(join(lighthouseDir, 'core', 'config', 'desktop-config.js')).href);

const { origin, server } = await serveSite(siteDir);
const browser = await launchChromium(puppeteer, { width: 1200, height: 800, deviceScaleFactor: 1 });
try {
  const port = Number(new URL(browser.wsEndpoint()).port);
  for (const [form, config] of [['desktop', desktopConfig], ['mobile', undefined]]) {
    const result = await lighthouse(`${origin}/index.html`, {
      port, output: 'json', logLevel: 'error', onlyCategories: ['performance'],
    }, config);
    const { categories, audits } = result.lhr;
    const metric = (id) => audits[id].displayValue;
    console.log(`  ${form}: performance ${Math.round(categories.performance.score * 100)} ` +
      `(FCP ${metric('first-contentful-paint')}, LCP ${metric('largest-contentful-paint')}, ` +
      `TBT ${metric('total-blocking-time')}, CLS ${metric('cumulative-layout-shift')})`);
  }
} finally {
  await browser.close();
  server.close();
}
