// Measures the browser game as a phone sees it: the first menu frame over several cold loads,
// what the frames of a deal cost, and the tab's memory; with THREEHANDS_BEFORE_URL, another
// build beside it in the same run. Prints the figures and writes them as JSON; nothing here is a
// verdict.
"use strict";

const fs = require("fs");
const path = require("path");
const {
  phone, stepLimitMs, launchBrowser, status, waitForStatus, tapControl, dismissUntilReady,
  dealCost,
} = require("./phone");

const url = process.env.THREEHANDS_URL;
const minimalUrl = process.env.THREEHANDS_MINIMAL_URL;
const beforeUrl = process.env.THREEHANDS_BEFORE_URL;
const outFile = process.env.THREEHANDS_MEASURES ||
  path.join(__dirname, "..", "..", "build", "web-test", "measure-web.json");
const chromiumPath = process.env.THREEHANDS_CHROMIUM || "/usr/lib/chromium/chromium";
const loads = Number(process.env.THREEHANDS_LOADS || 5);
const dealSpanMs = 8000;

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// The browser's processes below this one: pid and kind (renderer, gpu-process, ...).
function browserProcesses() {
  const parents = new Map();
  const kinds = new Map();
  for (const entry of fs.readdirSync("/proc")) {
    if (!/^[0-9]+$/.test(entry)) {
      continue;
    }
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      parents.set(Number(entry), Number(fields[1]));
      const cmdline = fs.readFileSync(`/proc/${entry}/cmdline`, "utf8");
      const kind = /--type=([a-z-]+)/.exec(cmdline);
      kinds.set(Number(entry), kind ? kind[1] : (/chrom/.test(cmdline) ? "browser" : "other"));
    } catch (error) {
      // The process ended while it was read.
    }
  }
  const below = (pid) => {
    for (let p = parents.get(pid); p !== undefined && p > 1; p = parents.get(p)) {
      if (p === process.pid) {
        return true;
      }
    }
    return false;
  };
  return [...kinds].filter(([pid, kind]) => kind !== "other" && below(pid))
    .map(([pid, kind]) => ({ pid, kind }));
}

// Resident and proportional memory of each of the browser's processes, in KiB.
function browserMemory() {
  const out = [];
  for (const { pid, kind } of browserProcesses()) {
    try {
      const rollup = fs.readFileSync(`/proc/${pid}/smaps_rollup`, "utf8");
      const field = (name) => Number((new RegExp(`^${name}:\\s+(\\d+)`, "m").exec(rollup) || [0, 0])[1]);
      out.push({ kind, rssKiB: field("Rss"), pssKiB: field("Pss") });
    } catch (error) {
      // Gone, or not ours to read.
    }
  }
  return out;
}

// Processor time each kind of the browser's processes has used so far, in clock ticks.
function browserTicks() {
  const ticks = {};
  for (const { pid, kind } of browserProcesses()) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      ticks[kind] = (ticks[kind] || 0) + Number(fields[11]) + Number(fields[12]);
    } catch (error) {
      // The process ended while it was read.
    }
  }
  return ticks;
}

async function tabMemory(context, page) {
  const inPage = await page.evaluate(() => ({
    usedJSHeapSize: performance.memory ? performance.memory.usedJSHeapSize : null,
    totalJSHeapSize: performance.memory ? performance.memory.totalJSHeapSize : null,
    wasmMemoryBytes: Module.HEAP8 ? Module.HEAP8.buffer.byteLength : null,
  }));
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable");
  const metrics = (await cdp.send("Performance.getMetrics")).metrics;
  const metric = (name) => (metrics.find((m) => m.name === name) || {}).value;
  await cdp.detach();
  return {
    ...inPage,
    cdpJSHeapUsedSize: metric("JSHeapUsedSize"),
    cdpJSHeapTotalSize: metric("JSHeapTotalSize"),
    processes: browserMemory(),
  };
}

// One cold load in a fresh context (an empty cache and an empty store, as a first visit): the
// first menu frame and when the page and the wasm came. `more` runs on the page before it closes.
async function coldLoad(browser, target, more) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await page.goto(target);
  await waitForStatus(page, () => window.threehands.firstMenuMs !== null, stepLimitMs,
                      "the first menu frame");
  const load = await page.evaluate(() => {
    const nav = performance.getEntriesByType("navigation")[0];
    const wasm = performance.getEntriesByType("resource").find((r) => /\.wasm$/.test(r.name));
    return {
      firstMenuMs: Math.round(window.threehands.firstMenuMs),
      domContentLoadedMs: Math.round(nav.domContentLoadedEventEnd),
      wasmFetchedMs: wasm ? Math.round(wasm.responseEnd) : null,
    };
  });
  if (more) {
    await more(context, page);
  }
  await context.close();
  return load;
}

// Shares of one core (100 ticks a second on Linux) each kind of process used between two reads.
function coreShares(before, after, seconds) {
  const shares = {};
  for (const kind of Object.keys(after)) {
    const used = after[kind] - (before[kind] || 0);
    shares[kind] = Math.round((used / 100 / seconds) * 1000) / 1000;
  }
  return shares;
}

// The menu standing still: what the browser spends when the game draws nothing.
async function idleMenu(page) {
  const idleBefore = browserTicks();
  const idleDraws = (await status(page)).draws;
  await page.waitForTimeout(5000);
  const idleAfter = browserTicks();
  return { draws: (await status(page)).draws - idleDraws,
           coreShare: coreShares(idleBefore, idleAfter, 5) };
}

// A deal: the table's first seconds after Play, every game frame's step and draw, and the
// main thread's and every process's busy time over the same span.
async function dealFigures(browser, target, keepMemory) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await page.goto(target + "?autoplay=1");
  await waitForStatus(page, () => window.threehands.firstMenuMs !== null, stepLimitMs,
                      "the first menu frame");
  await dismissUntilReady(page, "Play");
  await tapControl(page, "Play");
  await waitForStatus(page, () => window.threehands.status().screen === "Game", stepLimitMs,
                      "the table opening");
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable");
  const busy = async () => {
    const m = (await cdp.send("Performance.getMetrics")).metrics;
    const value = (name) => m.find((x) => x.name === name).value;
    return { task: value("TaskDuration"), script: value("ScriptDuration"), at: Date.now() };
  };
  const before = await busy();
  const ticksBefore = browserTicks();
  const deal = await dealCost(page, dealSpanMs);
  const ticksAfter = browserTicks();
  const after = await busy();
  const seconds = (after.at - before.at) / 1000;
  deal.coreShare = coreShares(ticksBefore, ticksAfter, seconds);
  deal.mainThreadBusyShare = Math.round(((after.task - before.task) / seconds) * 1000) / 1000;
  deal.scriptShare = Math.round(((after.script - before.script) / seconds) * 1000) / 1000;
  deal.screen = (await status(page)).screen;
  // How much of the screen the table's frames draw again, each new draw counted once.
  deal.redrawnShare = await page.evaluate(async () => {
    const shares = [];
    let last = window.threehands.status().draws;
    const until = performance.now() + 3000;
    while (performance.now() < until) {
      await new Promise((r) => requestAnimationFrame(r));
      const s = window.threehands.status();
      if (s.draws !== last) {
        last = s.draws;
        shares.push(s.damagedShare);
      }
    }
    shares.sort((a, b) => a - b);
    const at = (q) => (shares.length ? shares[Math.min(shares.length - 1, Math.floor(q * shares.length))] : null);
    return { draws: shares.length, median: at(0.5), p95: at(0.95) };
  });
  const memory = keepMemory ? await tabMemory(context, page) : null;
  await cdp.detach();
  await context.close();
  return { deal, memory };
}

const gpu = (shares) => (shares["gpu-process"] === undefined ? "?" : shares["gpu-process"]);

async function main() {
  if (!url) {
    throw new Error("THREEHANDS_URL names the served page");
  }
  const browser = await launchBrowser(chromiumPath);
  const figures = { loads: [], phone: `${phone.viewport.width}x${phone.viewport.height}@${phone.deviceScaleFactor}` };
  // Another build measured in the same run, load for load beside this one, when asked.
  const before = beforeUrl ? { loads: [] } : null;
  try {
    for (let i = 0; i < loads; ++i) {
      const load = await coldLoad(browser, url, i > 0 ? null : async (context, page) => {
        figures.menuMemory = await tabMemory(context, page);
        figures.idleMenu = await idleMenu(page);
        console.log(`idle menu: ${JSON.stringify(figures.idleMenu)}`);
      });
      figures.loads.push(load);
      console.log(`load ${i + 1}: ${JSON.stringify(load)}`);
      if (before) {
        const earlier = await coldLoad(browser, beforeUrl, i > 0 ? null : async (context, page) => {
          before.idleMenu = await idleMenu(page);
        });
        before.loads.push(earlier);
        console.log(`load ${i + 1} of the build before: ${JSON.stringify(earlier)}`);
      }
    }
    figures.firstMenuMedianMs = median(figures.loads.map((l) => l.firstMenuMs));
    figures.wasmHeapBytes = figures.menuMemory.wasmMemoryBytes;
    console.log(`wasm heap at the menu: ${(figures.wasmHeapBytes / 1048576).toFixed(1)} MB (goal <= 48 MB)`);

    // The least WebGL page, loaded the same way: the game's first menu is held to twice its time.
    if (minimalUrl) {
      const minimal = [];
      for (let i = 0; i < loads; ++i) {
        const context = await browser.newContext(phone);
        const page = await context.newPage();
        await page.goto(minimalUrl);
        await page.waitForFunction(() => window.firstFrameMs !== null, null, { timeout: stepLimitMs });
        minimal.push(Math.round(await page.evaluate(() => window.firstFrameMs)));
        await context.close();
      }
      figures.minimalFirstFrameMs = minimal;
      figures.minimalFirstFrameMedianMs = median(minimal);
      figures.firstMenuOverMinimal =
        Math.round((figures.firstMenuMedianMs / figures.minimalFirstFrameMedianMs) * 100) / 100;
      console.log(`first menu frame ${figures.firstMenuMedianMs} ms, the least WebGL page ` +
                  `${figures.minimalFirstFrameMedianMs} ms: ${figures.firstMenuOverMinimal}× (goal <= 2×)`);
      if (before) {
        before.firstMenuMedianMs = median(before.loads.map((l) => l.firstMenuMs));
        before.firstMenuOverMinimal =
          Math.round((before.firstMenuMedianMs / figures.minimalFirstFrameMedianMs) * 100) / 100;
        console.log(`the build before: first menu frame ${before.firstMenuMedianMs} ms: ` +
                    `${before.firstMenuOverMinimal}×`);
      }
    }

    const now = await dealFigures(browser, url, true);
    figures.deal = now.deal;
    figures.tableMemory = now.memory;
    console.log(`deal: ${JSON.stringify(figures.deal)}`);
    if (before) {
      before.deal = (await dealFigures(browser, beforeUrl, false)).deal;
      console.log(`deal of the build before: ${JSON.stringify(before.deal)}`);
      figures.before = before;
      console.log(`GPU process, cores: still menu ${gpu(figures.idleMenu.coreShare)} (before ` +
                  `${gpu(before.idleMenu.coreShare)}), deal ${gpu(figures.deal.coreShare)} (before ` +
                  `${gpu(before.deal.coreShare)})`);
    } else {
      console.log(`GPU process, cores: still menu ${gpu(figures.idleMenu.coreShare)}, deal ` +
                  `${gpu(figures.deal.coreShare)}`);
    }
  } finally {
    await browser.close();
  }
  fs.mkdirSync(path.dirname(outFile), { recursive: true });
  fs.writeFileSync(outFile, JSON.stringify(figures, null, 2));
  console.log(JSON.stringify(figures, null, 2));
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
