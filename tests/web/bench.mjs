// The browser frame-time benchmark: plays island stage 1 (by touch, as the browser test does)
// and runs the puzzle battle bench scene, at full speed and with the CPU slowed 4x and 6x
// through the DevTools protocol (stand-ins for mid-range and low-end phones), and prints what
// the game's frames cost (mean, p95, share over 16.7 ms) and how many it showed a second, for
// the whole stage and for each of its phases (menu, loading, placing, boss).
//   tests/web/bench.sh            (builds the web target first)
import path from 'node:path';
import { launch, serve, openGame, playStage1, sleep, REPO } from './browser.mjs';

const folder = process.argv[2] || path.join(REPO, 'build-web/bin');
const rates = (process.env.QF_BENCH_RATES || '1,4,6').split(',').map(Number);

function summary(times, wallMs) {
  const sorted = [...times].sort((a, b) => a - b);
  const mean = times.reduce((a, b) => a + b, 0) / Math.max(1, times.length);
  const p95 = sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * 0.95))] || 0;
  const over = times.filter((t) => t > 1000 / 60).length / Math.max(1, times.length);
  return { frames: times.length, mean, p95, over, fps: (times.length * 1000) / wallMs };
}

// The whole run's summary, and one for each phase the play announced (`phases`, in order).
async function measure(browser, url, rate, play) {
  const log = [];
  const page = await openGame(browser, url, log);
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  await page.evaluate(() => { Module.qfFrameTimes = []; });
  const start = Date.now();
  const marks = [];
  await play(page, log, async (name) => {
    marks.push({ name, at: await page.evaluate(() => Module.qfFrameTimes.length), wall: Date.now() });
  });
  const wall = Date.now() - start;
  const all = await page.evaluate(() => Module.qfFrameTimes);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  await page.close();
  const phases = marks.map((m, i) => {
    const next = marks[i + 1] || { at: all.length, wall: start + wall };
    return [m.name, summary(all.slice(m.at, next.at).filter((t) => t >= 0), next.wall - m.wall)];
  });
  return { whole: summary(all.filter((t) => t >= 0), wall), phases };
}

const scenarios = [
  ['island stage 1', '?seed=1', (page, log, mark) => playStage1(page, log, mark)],
  ['puzzle battle', '?bench=battle&seed=1', async (page) => {
    await page.waitForFunction(() => Module.qfExitCode !== undefined, { timeout: 600000, polling: 500 });
  }],
];

const server = await serve(folder);
const rows = [];
try {
  for (const rate of rates) {
    for (const [name, query, play] of scenarios) {
      // A new browser profile each time: a new player, nothing cached from the last run.
      const { browser, close } = await launch();
      try {
        const { whole, phases } = await measure(browser, server.url + query, rate, play);
        for (const [label, r] of [[name, whole], ...phases.map(([p, r]) => [`${name}: ${p}`, r])]) {
          rows.push([label, rate, r]);
          console.log(`${label.padEnd(24)} CPU /${rate}: ${r.frames} frames, mean ${r.mean.toFixed(2)} ms, ` +
            `p95 ${r.p95.toFixed(2)} ms, over 16.7 ms ${(100 * r.over).toFixed(1)}%, ${r.fps.toFixed(1)} frames/s`);
        }
      } finally {
        await close();
      }
      await sleep(500);
    }
  }
} finally {
  server.stop();
}
console.log('\n| scene | CPU | frames | mean ms | p95 ms | over 16.7 ms | frames/s |\n|---|---|---|---|---|---|---|');
for (const [name, rate, r] of rows)
  console.log(`| ${name} | ${rate === 1 ? 'full speed' : `${rate}× slower`} | ${r.frames} | ${r.mean.toFixed(2)} | ` +
    `${r.p95.toFixed(2)} | ${(100 * r.over).toFixed(1)}% | ${r.fps.toFixed(1)} |`);
