// A look at a tall notched phone (not run by CI): the game on a 390 x 844 CSS-pixel screen at
// pixel ratio 3 with a 47-pixel notch inset at the top, through the DevTools protocol's safe-area
// override. Writes the main menu and island stage 1 as docs/screens/web-notch-menu.png and
// docs/screens/web-notch-stage.png, and prints the inset the game was given.
//   tests/web/run.sh notch.mjs
import path from 'node:path';
import { launch, serve, waitSteps, seconds, REPO } from './browser.mjs';

const folder = process.argv[2] || path.join(REPO, 'build-web/bin');
const NOTCHED = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const INSET = 47;

// Opens `query` on the notched phone and waits until the game has run `wait` seconds.
async function open(browser, query, wait) {
  const page = await browser.newPage();
  await page.emulate({ viewport: NOTCHED, userAgent: await browser.userAgent() + ' Mobile' });
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: INSET, topMax: INSET } });
  await page.goto(server.url + query, { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.qfRunning, { timeout: 120000, polling: 200 });
  await waitSteps(page, seconds(wait));
  return page;
}

const server = await serve(folder);
const { browser, close } = await launch();
let ok = false;
try {
  const menu = await open(browser, '?seed=1', 4);
  const seen = await menu.evaluate(() => ({ inset: Module.qfSafeAreaTop, w: canvas.width, h: canvas.height }));
  console.log(`notched phone: the page reads a ${seen.inset} CSS-pixel inset; frame ${seen.w} x ${seen.h}`);
  if (seen.inset !== INSET) throw new Error(`the page read an inset of ${seen.inset}, not ${INSET}`);
  await menu.screenshot({ path: path.join(REPO, 'docs/screens/web-notch-menu.png') });
  await menu.close();
  const stage = await open(browser, '?stage=1&seed=1', 10);
  await stage.screenshot({ path: path.join(REPO, 'docs/screens/web-notch-stage.png') });
  ok = true;
} catch (e) {
  console.error('notch look FAILED: ' + e.message);
} finally {
  await close();
  server.stop();
}
process.exit(ok ? 0 : 1);
