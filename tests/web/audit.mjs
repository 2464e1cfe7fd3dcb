// The page's audits in headless Chromium: axe-core's WCAG 2.1 A and AA and best-practice rules on
// the page at load, after Draw, with the fault dialog open and with the Transform window open (no
// violation may remain), and Lighthouse 12 on desktop and on a phone (accessibility, best
// practices and SEO 100), its reports written to REPORT_DIR. Lighthouse's performance score comes
// from timings, so it is no test: scripts/measure-web.sh prints it.
//   node audit.mjs DRIVER_DIR SITE_DIR REPORT_DIR
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

import { launchChromium, serveSite } from './local-site.mjs';
import { checks } from './page-checks.mjs';

const [driverDir, siteDir, reportDir] = process.argv.slice(2);
const require = createRequire(join(driverDir, 'package.json'));
const puppeteer = require('puppeteer-core');
const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const lighthouseDir = join(driverDir, 'node_modules', 'lighthouse');
const { default: lighthouse } = await import(pathToFileURL(join(lighthouseDir, 'core', 'index.js')).href);
const { default: desktopConfig } = await import(pathToFileURL(join(lighthouseDir, 'core', 'config', 'desktop-config.js')).href);

const { check, crashed, closeAndFinish } = checks('audit');

mkdirSync(reportDir, { recursive: true });
const { origin, server } = await serveSite(siteDir);
const browser = await launchChromium(puppeteer, { width: 1200, height: 800, deviceScaleFactor: 1 });
try {
  // axe-core, injected into the page (its policy lets no script in; the DevTools protocol may).
  const page = await browser.newPage();
  await page.setBypassCSP(true);
  await page.goto(`${origin}/index.html`);
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  await page.evaluate(axeSource);
  const audit = async (state) => {
    const result = await page.evaluate(() => window.axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'] },
    }));
    const found = result.violations.map((v) => `${v.id} (${v.impact}, ${v.nodes.length}): ${v.help}`);
    check(found.length === 0, `axe-core ${state}: ${found.length ? found.join('; ') : 'no violation'}`);
  };
  await audit('at load');
  await page.click('.window[aria-label="Control Panel"] button.control');
  await audit('after Draw');
  await page.evaluate(() => window.linearTransform.faultNextDraw());
  await page.click('.window[aria-label="Control Panel"] button.control');
  await page.waitForFunction(() => document.getElementById('fault').open);
  await audit('with the fault dialog open');
  await page.keyboard.press('Enter');
  await page.click('#change-transform');
  await page.waitForFunction(() => !document.querySelector('.window[aria-label="Transform"]').hidden);
  await audit('with the Transform window open');
  await page.close();

  // Lighthouse on the browser's debugging port, on desktop and as a phone.
  const port = Number(new URL(browser.wsEndpoint()).port);
  for (const [form, config] of [['desktop', desktopConfig], ['mobile', undefined]]) {
    const result = await lighthouse(`${origin}/index.html`, {
      port, output: 'json', logLevel: 'error',
      onlyCategories: ['accessibility', 'best-practices', 'seo'],
    }, config);
    writeFileSync(join(reportDir, `lighthouse-${form}.json`), result.report);
    const { categories, audits } = result.lhr;
    const score = (id) => Math.round(categories[id].score * 100);
    for (const id of ['accessibility', 'best-practices', 'seo']) {
      const missed = Object.values(audits)
        .filter((a) => categories[id].auditRefs.some((r) => r.id === a.id && r.weight > 0) && a.score !== null && a.score < 1)
        .map((a) => a.id);
      check(score(id) === 100, `Lighthouse ${form} ${id}: ${score(id)}${missed.length ? ` (${missed.join(', ')})` : ''}`);
    }
  }
} catch (error) {
  crashed(error);
}
await closeAndFinish(browser, server);
