// Where island stage 1's frames go in the browser: plays it by touch (as the browser test does)
// with the CPU slowed QF_PROFILE_RATE times (4 unless told) under the DevTools protocol's
// sampling profiler, one profile per phase (menu, loading, placing, boss), and prints for each the
// functions that cost the most, by their own time and with what they call. Function names need a
// build that keeps them (link with --profiling-funcs); QF_PROFILE_OUT=folder also writes each
// phase's .cpuprofile for the DevTools.
//   tests/web/run.sh profile.mjs
import path from 'node:path';
import { writeFileSync } from 'node:fs';
import { launch, serve, openGame, playStage1, REPO } from './browser.mjs';

const folder = process.argv[2] || path.join(REPO, 'build-web/bin');
const rate = Number(process.env.QF_PROFILE_RATE || 4);
const shown = Number(process.env.QF_PROFILE_TOP || 30);

// Self and total time per function name (a recursive function counts once per sample).
function tally(profile) {
  const byId = new Map(profile.nodes.map((n) => [n.id, n]));
  const parent = new Map();
  for (const n of profile.nodes) for (const c of n.children || []) parent.set(c, n.id);
  const selfMs = new Map(), totalMs = new Map();
  let all = 0;
  profile.samples.forEach((id, i) => {
    const dt = (profile.timeDeltas[i + 1] ?? profile.timeDeltas[i] ?? 0) / 1000;
    all += dt;
    const leaf = byId.get(id);
    const name = (n) => n.callFrame.functionName || `(anonymous ${path.basename(n.callFrame.url)})`;
    selfMs.set(name(leaf), (selfMs.get(name(leaf)) || 0) + dt);
    const seen = new Set();
    for (let n = leaf; n; n = byId.get(parent.get(n.id))) {
      const k = name(n);
      if (seen.has(k)) continue;
      seen.add(k);
      totalMs.set(k, (totalMs.get(k) || 0) + dt);
    }
  });
  return { all, selfMs, totalMs };
}

function top(map, all, count) {
  return [...map.entries()].sort((a, b) => b[1] - a[1]).slice(0, count)
    .map(([k, v]) => `  ${(100 * v / all).toFixed(1).padStart(5)}%  ${k.slice(0, 150)}`).join('\n');
}

const server = await serve(folder);
const { browser, close } = await launch();
try {
  const log = [];
  const page = await openGame(browser, server.url + '?seed=1', log);
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate });
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', { interval: 200 });
  let current = null;
  const finish = async () => {
    if (!current) return;
    const { profile } = await cdp.send('Profiler.stop');
    const frames = await page.evaluate(() => Module.qfFrameTimes.length);
    const t = tally(profile);
    console.log(`\n== ${current}: ${frames} frames, ${t.all.toFixed(0)} ms sampled at CPU /${rate}`);
    console.log(' self:\n' + top(t.selfMs, t.all, shown));
    console.log(' with callees:\n' + top(t.totalMs, t.all, shown));
    if (process.env.QF_PROFILE_OUT)
      writeFileSync(path.join(process.env.QF_PROFILE_OUT, `${current}.cpuprofile`), JSON.stringify(profile));
  };
  await playStage1(page, log, async (name) => {
    await finish();
    current = name;
    await page.evaluate(() => { Module.qfFrameTimes = []; });
    await cdp.send('Profiler.start');
  });
  await finish();
} finally {
  await close();
  server.stop();
}
