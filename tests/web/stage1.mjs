// The browser test: a new player in a phone's browser plays island stage 1 to its win by touch,
// reloads, and the win is still there; a second tab on the same profile is refused; then, still
// by touch, recruits the first hero and wins the first puzzle stage. Writes the wins as
// docs/screens/web-stage1-win.png and docs/screens/web-puzzle-win.png.
//   QF_NODE_MODULES=... node tests/web/stage1.mjs build-web/bin
import path from 'node:path';
import { launch, serve, openGame, touchTap, playStage1, playFirstPuzzleStage, stageWon, waitSteps, seconds, readSave, waitPersisted, REPO }
  from './browser.mjs';

const folder = process.argv[2] || path.join(REPO, 'build-web/bin');
const shot = path.join(REPO, 'docs/screens/web-stage1-win.png');
const puzzleShot = path.join(REPO, 'docs/screens/web-puzzle-win.png');

function fail(message) {
  throw new Error(message);
}

const failShot = path.join(folder, '..', 'web-test-failure.png');
const server = await serve(folder);
const { browser, close } = await launch();
const log = [];
let ok = false;
let page = null;
try {
  const url = server.url + '?seed=1';
  page = await openGame(browser, url, log);
  if (!(await page.evaluate(() => Module.qfRunning))) fail('the game did not start');
  const { w, h, css } = await page.evaluate(() => ({ w: canvas.width, h: canvas.height, css: canvas.clientWidth }));
  if (w !== css * 2 || h * 9 !== w * 16) fail(`canvas ${w}x${h} for ${css} CSS pixels: not 9:16 at pixel ratio 2`);

  await playStage1(page, log);
  await waitSteps(page, seconds(2));                     // the result window settles
  await page.screenshot({ path: shot });
  // Collecting the reward records the win.
  await touchTap(page, 540, 1470);
  const collectBy = (await page.evaluate(() => Module.qfSteps)) + seconds(5);
  while (!stageWon(await readSave(page, 'PlayerData.json'))) {
    if ((await page.evaluate(() => Module.qfSteps)) > collectBy) fail('no win saved after the result (lost?)');
    await waitSteps(page, seconds(0.2));
  }
  await waitPersisted(page);

  // A second tab on the same profile is turned away before it loads the game.
  const second = await openGame(browser, url, log);
  if (!(await second.evaluate(() => Module.qfRefused === true))) fail('a second tab was not refused');
  const message = await second.$eval('#message', (m) => m.textContent);
  if (!message.includes('另一个标签页')) fail(`the second tab says: ${message}`);
  await second.close();

  // A reload: the win comes back from IndexedDB.
  await waitSteps(page, seconds(2));
  await waitPersisted(page);
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && Module.qfRunning, { timeout: 120000, polling: 200 });
  await waitSteps(page, seconds(1));
  if (!stageWon(await readSave(page, 'PlayerData.json'))) fail('the win was lost with the reload');
  console.log('web stage 1: won by touch, kept across a reload; a second tab refused; ' + shot);

  // The other mode, by touch as well.
  await waitSteps(page, seconds(4));                     // the menu settles after the reload
  await playFirstPuzzleStage(page);
  await waitSteps(page, seconds(1));
  await page.screenshot({ path: puzzleShot });
  await waitPersisted(page);
  console.log('web puzzle: the first hero recruited and the first puzzle stage won by touch; ' + puzzleShot);
  ok = true;
} catch (e) {
  console.error('web stage 1 FAILED: ' + e.message);
  if (page) await page.screenshot({ path: failShot }).then(() => console.error('the page as it stood: ' + failShot), () => {});
  console.error(log.slice(-40).join('\n'));
} finally {
  await close();
  server.stop();
}
process.exit(ok ? 0 : 1);
