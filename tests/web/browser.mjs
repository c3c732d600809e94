// Shared by the browser test and the benchmark: the web build served on 127.0.0.1, and Debian's
// chromium started headless through puppeteer-core with a phone's viewport and touch.
import { spawn, execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const puppeteer = require(path.join(process.env.QF_NODE_MODULES, 'puppeteer-core'));

export const REPO = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');

// The browser: QF_CHROMIUM, else chromium on PATH.
function findChromium() {
  if (process.env.QF_CHROMIUM) return process.env.QF_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch { /* next */ }
  }
  throw new Error('no chromium on PATH (Debian package chromium, or set QF_CHROMIUM)');
}

// Serves `folder` with web/serve.py on a free port; resolves to { url, stop }.
export function serve(folder) {
  return new Promise((resolve, reject) => {
    const child = spawn('python3', [path.join(REPO, 'web/serve.py'), folder, '--port', '0'],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    child.on('error', reject);
    child.stdout.on('data', (chunk) => {
      const m = /(http:\/\/127\.0\.0\.1:\d+\/)/.exec(chunk.toString());
      if (m) resolve({ url: m[1], stop: () => child.kill('SIGTERM') });
    });
    child.on('exit', (code) => reject(new Error(`serve.py exited with ${code}`)));
  });
}

// A phone: 360 x 640 CSS pixels (9:16) at pixel ratio 2, touch only.
export const PHONE = { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

export async function launch() {
  const profile = mkdtempSync(path.join(tmpdir(), 'quillfen-chromium-'));
  const args = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--mute-audio', '--autoplay-policy=no-user-gesture-required'];
  // Chromium will not start as root with its sandbox; a user's run keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: findChromium(), headless: true, userDataDir: profile, args,
    defaultViewport: PHONE,
  });
  const close = async () => {
    await browser.close().catch(() => {});
    rmSync(profile, { recursive: true, force: true });
  };
  return { browser, close };
}

// Opens the game in a new tab and waits until it runs (or was refused); returns the page.
export async function openGame(browser, url, log = []) {
  const page = await browser.newPage();
  await page.emulate({ viewport: PHONE, userAgent: await browser.userAgent() + ' Mobile' });
  page.on('console', (m) => log.push(`[${m.type()}] ${m.text()}`));
  page.on('pageerror', (e) => log.push(`[pageerror] ${e.message}`));
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.Module && (Module.qfRunning || Module.qfRefused || Module.qfExitCode !== undefined),
    { timeout: 120000, polling: 200 });
  return page;
}

// Reference-canvas units (1080 x 1920) to the page's CSS pixels over the canvas.
export async function toPage(page, x, y) {
  const r = await page.$eval('#canvas', (c) => { const b = c.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; });
  return { x: r[0] + (x / 1080) * r[2], y: r[1] + (y / 1920) * r[3] };
}

// Touch through the DevTools protocol, as a finger would.
export async function touchTap(page, x, y) {
  const p = await toPage(page, x, y);
  const cdp = await page.createCDPSession();
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: p.x, y: p.y, id: 1 }] });
  await sleep(80);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

// Press at one point, move to the other over `duration` seconds and let go at once, as a finger
// does (a slow page sees the last moves and the release in one frame: the game takes them in order).
export async function touchDrag(page, x1, y1, x2, y2, duration) {
  const a = await toPage(page, x1, y1), b = await toPage(page, x2, y2);
  const cdp = await page.createCDPSession();
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: a.x, y: a.y, id: 1 }] });
  const moves = Math.max(2, Math.round(duration * 30));
  for (let i = 1; i <= moves; ++i) {
    await sleep((duration * 1000) / moves);
    const t = i / moves;
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove',
      touchPoints: [{ x: a.x + (b.x - a.x) * t, y: a.y + (b.y - a.y) * t, id: 1 }] });
  }
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

export function sleep(ms) { return new Promise((r) => setTimeout(r, ms)); }

// A save file of the running game's profile (the in-memory copy IndexedDB is filled from).
export function readSave(page, name) {
  return page.evaluate((n) => {
    try { return FS.readFile('/profile/Datas/' + n, { encoding: 'utf8' }); } catch { return null; }
  }, name);
}

// Waits until every save the game made has reached IndexedDB.
export async function waitPersisted(page) {
  await page.waitForFunction(() => !Module.qfBusy(), { timeout: 30000, polling: 100 });
}

// Waits until the game has run `steps` more logical 1/60 s steps (its own clock: a slow machine
// plays the same game, only later).
export async function waitSteps(page, steps, timeoutMs = 120000) {
  const target = (await page.evaluate(() => Module.qfSteps || 0)) + steps;
  await page.waitForFunction((t) => (Module.qfSteps || 0) >= t, { timeout: timeoutMs, polling: 50 }, target);
}
export const seconds = (s) => Math.round(s * 60);

export function stageWon(text) {
  try {
    return JSON.parse(text).stageData['1'] === true;
  } catch {
    return false;
  }
}

// Waits until the page's console has said `text` more than `count` times, for at most `steps`
// logical steps; true if it did.
async function said(page, log, text, count, steps) {
  const until = (await page.evaluate(() => Module.qfSteps)) + steps;
  for (;;) {
    if (log.filter((line) => line.includes(text)).length > count) return true;
    if ((await page.evaluate(() => Module.qfSteps)) > until) return false;
    await waitSteps(page, 6);
  }
}

// The block drags of the desktop's first session (its `drag x1 y1 x2 y2 seconds` lines), so that
// the browser plays the stage as it is laid out today.
function firstSessionDrags() {
  const script = readFileSync(path.join(REPO, 'tests/app/scripts/first-session.script'), 'utf8');
  const drags = [...script.matchAll(/^drag\s+(\d+)\s+(\d+)\s+(\d+)\s+(\d+)/gm)].map((m) => m.slice(1, 5).map(Number));
  if (drags.length < 2) throw new Error('tests/app/scripts/first-session.script has no two block drags');
  return drags.slice(0, 2);
}

// A new profile's island stage 1, from the main menu to its result window, by touch: the same
// moves and waits as a first session on the desktop (tests/app/scripts/first-session.script),
// with ?seed=1. `log` is the page's console (openGame). The stage says "士兵加载完成" when its army
// has landed, the boss's "Warning" once both blocks are in and merged, and "Game Over" when the
// result opens. The blocks' arrival runs partly on the wall's clock, so on a loaded machine a drag
// may come before a block can be taken: both drags are tried again (a press where a block no
// longer lies lifts nothing). `phase` (optional) hears 'menu', 'loading' (from the tap on 开始),
// 'placing' and 'boss' as each begins.
export async function playStage1(page, log, phase = async () => {}) {
  await phase('menu');
  await waitSteps(page, seconds(4));
  await touchTap(page, 540, 1590);                       // 开始
  await phase('loading');
  if (!(await said(page, log, '士兵加载完成', 0, seconds(30)))) throw new Error('stage 1 did not load');
  await phase('placing');
  await waitSteps(page, seconds(5.2));
  const [first, second] = firstSessionDrags();
  let merged = false;
  for (let attempt = 0; attempt < 4 && !merged; ++attempt) {
    await touchDrag(page, ...first, 1.5);
    await waitSteps(page, seconds(6.4));
    await touchDrag(page, ...second, 1.5);
    merged = await said(page, log, 'Warning', 0, seconds(20));
  }
  if (!merged) throw new Error('the blocks never went onto the target (no boss warning)');
  await phase('boss');
  if (!(await said(page, log, 'Game Over', 0, seconds(90)))) throw new Error('stage 1 did not end within 90 s of game time');
}

// After stage 1 (its reward collected): the first hero recruited and the first puzzle stage (the
// campaign's stage 2) played by touch through its guide — a block dragged onto the board, the
// next one turned by a tap and dragged beside it, the fight started and confirmed on a board not
// yet full — as tests/tutorial's first puzzle stage does it, at the places the desktop shows at
// 540 x 960 with ?seed=1. Resolves once the win is in the save.
export async function playFirstPuzzleStage(page) {
  const taps = [
    [760, 1788, 0.5],   // 英雄 tab
    [172, 1080, 0.5],   // the first hero's card
    [540, 1512, 0.5],   // 招募
    [980, 220, 0.5],    // close the hero window
    [540, 1788, 0.5],   // 关卡 tab
    [944, 1572, 3],     // 拼图: the puzzle mode's menu
    [536, 1192, 5],     // 开始关卡: the stage and its guide
  ];
  for (const [x, y, rest] of taps) {
    await touchTap(page, x, y);
    await waitSteps(page, seconds(rest));
  }
  await touchDrag(page, 540, 1740, 540, 940, 0.6);       // the middle block onto the board
  await waitSteps(page, seconds(1));
  await touchTap(page, 268, 1740);                       // the left one turns
  await waitSteps(page, seconds(1.8));
  await touchDrag(page, 268, 1740, 400, 1000, 0.6);      // and goes where the hand shows
  await waitSteps(page, seconds(1));
  await touchTap(page, 940, 1460);                       // 出战
  await waitSteps(page, seconds(0.5));
  await touchTap(page, 740, 1180);                       // yes, with the board not full
  const by = (await page.evaluate(() => Module.qfSteps)) + seconds(60);
  for (;;) {
    const save = await readSave(page, 'PlayerData.json');
    try {
      if (JSON.parse(save).stageData['2'] === true) return;
    } catch { /* not written yet */ }
    if ((await page.evaluate(() => Module.qfSteps)) > by) throw new Error('the first puzzle stage was not won within 60 s of game time after its fight began');
    await waitSteps(page, seconds(0.5));
  }
}
