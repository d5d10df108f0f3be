// What the phone test and the measuring run share: the phone's screen, the browser it runs in
// and the touches that reach the game's controls.
"use strict";

const http = require("http");
const { chromium } = require("playwright-core");

// A phone held sideways: 844 × 390 CSS pixels at 3 device pixels each.
const phone = {
  viewport: { width: 844, height: 390 },
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
  userAgent:
    "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) " +
    "Chrome/120.0.0.0 Mobile Safari/537.36",
};

const stepLimitMs = 60 * 1000;

// The system's chromium, headless, drawing WebGL in software.
function launchBrowser(executablePath) {
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"];
  if (process.getuid && process.getuid() === 0) {
    args.push("--no-sandbox");
  }
  return chromium.launch({ executablePath, headless: true, args });
}

async function status(page) {
  return page.evaluate(() => window.threehands.status());
}

async function waitForStatus(page, test, limitMs, what, arg = null) {
  try {
    await page.waitForFunction(test, arg, { timeout: limitMs, polling: 100 });
  } catch (error) {
    const last = await status(page).catch(() => ({}));
    throw new Error(`${what} did not happen within ${limitMs} ms (status ${JSON.stringify(last)})`);
  }
}

// A real touch at the control's centre, once the game says a tap there would work it.
async function tapControl(page, name) {
  await page.waitForFunction((n) => window.threehands.control(n).ready === true, name,
                             { timeout: stepLimitMs, polling: 100 }).catch(async () => {
    const c = await page.evaluate((n) => window.threehands.control(n), name);
    throw new Error(`"${name}" never became tappable (${JSON.stringify(c)})`);
  });
  const c = await page.evaluate((n) => window.threehands.control(n), name);
  await page.touchscreen.tap(c.cssX, c.cssY);
}

// Closes whatever dialog stands over the screen, by touch, until the control can be tapped.
async function dismissUntilReady(page, name) {
  const closers = ["AdClose", "CloseDailyRewardNotice", "CloseDailyReward", "NoticeYes"];
  const until = Date.now() + stepLimitMs;
  while (Date.now() < until) {
    if ((await page.evaluate((n) => window.threehands.control(n), name)).ready === true) {
      return;
    }
    for (const closer of closers) {
      const c = await page.evaluate((n) => window.threehands.control(n), closer);
      if (c.ready === true) {
        await page.touchscreen.tap(c.cssX, c.cssY);
        break;
      }
    }
    await page.waitForTimeout(250);
  }
  throw new Error(`"${name}" stayed covered by a dialog`);
}

// What the game's frames cost while the cards move: each step and draw the game made, not the
// page's idle frames in between.
async function dealCost(page, spanMs = 3000) {
  return page.evaluate(async (span) => {
    const costs = [];
    let lastFrame = -1;
    let pageFrames = 0;
    const started = performance.now();
    const until = started + span;
    while (performance.now() < until) {
      await new Promise((r) => requestAnimationFrame(r));
      ++pageFrames;
      const s = window.threehands.status();
      if (s.frames !== lastFrame) {
        lastFrame = s.frames;
        costs.push(s.stepMs + s.drawMs);
      }
    }
    const seconds = (performance.now() - started) / 1000;
    costs.sort((a, b) => a - b);
    const at = (q) => costs[Math.min(costs.length - 1, Math.floor(q * costs.length))];
    const round = (v) => Math.round(v * 100) / 100;
    return {
      frames: costs.length,
      gameFps: round(costs.length / seconds),
      pageFps: round(pageFrames / seconds),
      medianMs: round(at(0.5)),
      p95Ms: round(at(0.95)),
      worstMs: round(at(1)),
    };
  }, spanMs);
}

// The game's connectivity probe and its two feeds, on 127.0.0.1: the page asks another port,
// so the feeds are shared with any page as a real feed server's are. `seen` lists the paths.
function startFeedServer() {
  const seen = [];
  const server = http.createServer((request, response) => {
    seen.push(request.url);
    const headers = { "Access-Control-Allow-Origin": "*", "Content-Type": "application/json" };
    const port = server.address().port;
    const answers = {
      "/probe": "ok",
      "/ads.json": JSON.stringify([{ kind: "banner", picture: `http://127.0.0.1:${port}/b.png` }]),
      "/promo.json": "[]",
      "/b.png": "",
    };
    const known = Object.prototype.hasOwnProperty.call(answers, request.url);
    response.writeHead(known ? 200 : 404, headers);
    response.end(known ? answers[request.url] : "");
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => {
      const base = `http://127.0.0.1:${server.address().port}`;
      resolve({
        server,
        seen,
        base,
        // The settings that point the game at this server instead of the internet.
        settings: { ProbeUrl: `${base}/probe`, AdFeedUrl: `${base}/ads.json`,
                    PromoFeedUrl: `${base}/promo.json` },
      });
    });
  });
}

// An init script for a page: once per tab (not again on a reload), the saved record is put in
// place before the game reads it; with only settings, the game still starts as a new player.
async function plantRecord(page, text) {
  await page.addInitScript((t) => {
    try {
      if (!sessionStorage.getItem("threehands.planted")) {
        sessionStorage.setItem("threehands.planted", "1");
        localStorage.setItem("threehands.settings", t);
      }
    } catch (e) {
      // Storage that is switched off plants nothing.
    }
  }, text);
}

function settingsRecord(settings) {
  return JSON.stringify({ ledger: [], values: settings });
}

module.exports = {
  phone, stepLimitMs, launchBrowser, status, waitForStatus, tapControl, dismissUntilReady,
  dealCost, startFeedServer, plantRecord, settingsRecord,
};
