// The page around the game: sizes the canvas for a phone, shows the loading bar, keeps the
// profile in IndexedDB, allows one tab per profile, and wakes sound and full screen on the first
// touch. The game itself is quillfen.js/.wasm/.data, loaded only once the profile is ours.
'use strict';
(function () {
  const canvas = document.getElementById('canvas');
  const fill = document.getElementById('fill');
  const statusLine = document.getElementById('status');
  const loading = document.getElementById('loading');
  const PROFILE = '/profile';

  function showMessage(text) {
    const box = document.getElementById('message');
    box.textContent = text;
    box.style.display = 'block';
  }

  // Portrait 9:16 at the least; a taller phone gets the whole height (the game's layout
  // stretches, and its top bars step below a notch), a wider screen a centred 9:16 column.
  function fitCanvas() {
    const vw = window.innerWidth, vh = window.innerHeight;
    const w = Math.floor(Math.min(vw, vh * 9 / 16)), h = Math.floor(vh);
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    const top = parseFloat(getComputedStyle(document.getElementById('safe')).paddingTop) || 0;
    Module.qfSafeAreaTop = top;
  }

  // ?bench=battle runs the puzzle battle bench scene for the frame-time benchmark
  // (tests/web/bench.mjs), from a script the page itself holds.
  const BENCH_SCRIPTS = { battle: 'scene VorlakBattleBench\nwait 40\n' };
  // The URL may pick a stage to open (?stage=3, ?puzzle-stage=2) or a seed; nothing else from it
  // reaches the game's command line.
  function gameArguments() {
    const args = ['--data-dir', PROFILE];
    const query = new URLSearchParams(location.search);
    const bench = query.get('bench');
    if (bench && Object.prototype.hasOwnProperty.call(BENCH_SCRIPTS, bench)) args.push('--script', '/bench.txt');
    for (const name of ['stage', 'puzzle-stage', 'seed']) {
      const v = query.get(name);
      if (v !== null && /^[0-9]{1,9}$/.test(v)) args.push('--' + name, v);
    }
    return args;
  }

  // IndexedDB is written after every save the game makes (and when the page is hidden), one copy
  // at a time; a save made during a copy starts another one after it.
  let persisting = false, again = false;
  function persist() {
    if (typeof FS === 'undefined') return;
    if (persisting) { again = true; return; }
    persisting = true;
    FS.syncfs(false, function (err) {
      persisting = false;
      Module.qfPersisted = (Module.qfPersisted || 0) + 1;
      if (err) console.error('存档未能写入浏览器存储', err);
      if (again) { again = false; persist(); }
    });
  }

  const Module = window.Module = {
    canvas: canvas,
    arguments: gameArguments(),
    qfPersist: persist,
    qfPersisted: 0,
    qfBusy: function () { return persisting || again; },
    qfSafeAreaTop: 0,
    preRun: [function () {
      const bench = new URLSearchParams(location.search).get('bench');
      if (bench && Object.prototype.hasOwnProperty.call(BENCH_SCRIPTS, bench)) FS.writeFile('/bench.txt', BENCH_SCRIPTS[bench]);
      FS.mkdir(PROFILE);
      FS.mount(IDBFS, {}, PROFILE);
      addRunDependency('profile');
      FS.syncfs(true, function (err) {
        if (err) console.error('无法读取浏览器中的存档', err);
        removeRunDependency('profile');
      });
    }],
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function (text) {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) {
        fill.style.width = Math.min(100, 100 * Number(m[1]) / Number(m[2])) + '%';
        statusLine.textContent = '正在加载… ' + Math.min(100, Math.round(100 * m[1] / m[2])) + '%';
      } else if (text) {
        statusLine.textContent = '正在准备…';
      }
    },
    onRuntimeInitialized: function () {
      loading.style.display = 'none';
      Module.qfRunning = true;
    },
    qfExited: function (code) {
      Module.qfRunning = false;
      Module.qfExitCode = code;
      persist();
      if (code !== 0) showMessage('游戏已停止 (代码 ' + code + ')。刷新页面可以重新开始。');
    },
    onAbort: function () { showMessage('游戏出错停止了。刷新页面可以重新开始。'); },
  };

  fitCanvas();
  window.addEventListener('resize', fitCanvas);
  window.addEventListener('orientationchange', fitCanvas);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', fitCanvas);

  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') persist();
  });
  window.addEventListener('pagehide', persist);

  // Browsers start sound and grant full screen only inside a user's gesture: the first one.
  let woken = false;
  function wake() {
    if (woken) return;
    woken = true;
    const ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume();
    const root = document.documentElement;
    const ask = root.requestFullscreen || root.webkitRequestFullscreen;
    const coarse = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
    if (ask && coarse && !document.fullscreenElement) {
      try {
        const p = ask.call(root, { navigationUI: 'hide' });
        if (p && p.catch) p.catch(function () {});
      } catch (e) { /* not allowed here: play in the page */ }
    }
  }
  window.addEventListener('touchend', wake, true);
  window.addEventListener('pointerup', wake, true);
  window.addEventListener('keydown', wake, true);

  function start() {
    const script = document.createElement('script');
    script.src = 'quillfen.js';
    script.onerror = function () { showMessage('游戏文件加载失败, 请检查网络后刷新。'); };
    document.body.appendChild(script);
  }

  // One tab per profile, as one process per save folder on a desktop: a second tab would
  // overwrite the first one's saves with its own older copy.
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request('quillfen-profile', { ifAvailable: true }, function (lock) {
      if (!lock) {
        loading.style.display = 'none';
        Module.qfRefused = true;
        showMessage('游戏已在另一个标签页中打开。请回到那个标签页, 或关闭它后刷新本页。');
        return undefined;
      }
      start();
      return new Promise(function () {});  // held for as long as this page lives
    });
  } else {
    start();
  }
})();
