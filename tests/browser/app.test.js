// The browser game as an app on a phone: it installs (manifest, icons, service worker), plays
// offline and takes a new build, shows a loading bar while it comes, says so when it cannot
// come, and every control on its screens is big enough for a fingertip.
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const { spawn } = require("child_process");
const { chromium } = require("playwright-core");
const {
  phone, stepLimitMs, launchBrowser, status, waitForStatus, tapControl,
} = require("./phone");
const { check, step, passedSteps } = require("./steps");

const url = process.env.THREEHANDS_URL;
const outDir = process.env.THREEHANDS_SHOTS || path.join(__dirname, "..", "..", "build", "web-test");
const chromiumPath = process.env.THREEHANDS_CHROMIUM || "/usr/lib/chromium/chromium";
const buildDir = process.env.THREEHANDS_BUILD || path.join(__dirname, "..", "..", "build", "web");
const serverScript = path.join(__dirname, "..", "..", "scripts", "web-server.py");
const seed = 3;
// What a fingertip needs at 844 × 390, and how much of a card in a fanned hand must show.
const fingerCss = 40;
const cardCss = 32;


// The game's own probe and feed addresses do not resolve on a closed test machine; the browser
// logs each such failed fetch, which is the network's answer, not a fault of the page.
const unresolved = /^Failed to load resource: net::ERR_NAME_NOT_RESOLVED$/;

function watchErrors(page, errors) {
  page.on("console", (m) => m.type() === "error" && !unresolved.test(m.text()) &&
                            errors.push(m.text()));
  page.on("pageerror", (e) => errors.push(String(e)));
}

// A browser profile on disk: an incognito one is never installable.
function launchProfile(dir) {
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"];
  if (process.getuid && process.getuid() === 0) {
    args.push("--no-sandbox");
  }
  return chromium.launchPersistentContext(dir, { ...phone, executablePath: chromiumPath, headless: true, args });
}

// Its own server over its own copy of the build, so that it can be stopped and the copy changed.
function startServer(dir, port = 0) {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", ["-u", serverScript, "--port", String(port), "--directory", dir, "--quiet"],
                         { stdio: ["ignore", "pipe", "pipe"] });
    let said = "";
    const onData = (data) => {
      said += data;
      const found = /port (\d+) /.exec(said);
      if (found) {
        server.stdout.off("data", onData);
        resolve({ server, port: Number(found[1]) });
      }
    };
    server.stdout.on("data", onData);
    server.stderr.on("data", (d) => { said += d; });
    server.on("exit", (code) => reject(new Error(`the server ended (${code}): ${said}`)));
  });
}

function stopServer(handle) {
  return new Promise((resolve) => {
    const server = handle.server;
    server.removeAllListeners("exit");
    if (server.exitCode !== null || server.signalCode !== null) {
      resolve();
      return;
    }
    server.on("exit", () => resolve());
    server.kill();
  });
}

async function firstMenu(page) {
  await waitForStatus(page, () => window.threehands.firstMenuMs !== null, stepLimitMs, "the first menu frame");
}

// The size of a PNG as the page decodes it.
async function pictureSize(page, href) {
  return page.evaluate(async (h) => {
    const response = await fetch(h);
    const type = response.headers.get("content-type");
    const bitmap = await createImageBitmap(await response.blob());
    return { type, width: bitmap.width, height: bitmap.height };
  }, href);
}

// Clears whatever stands over the menu (the daily reward comes a moment after the menu, to be
// claimed; adverts and notices are closed) until Play can be tapped.
async function clearToPlay(page) {
  const closers = ["ClaimDailyReward", "AdClose", "CloseDailyRewardNotice", "CloseDailyReward", "NoticeYes"];
  const until = Date.now() + stepLimitMs;
  while (Date.now() < until) {
    if ((await page.evaluate(() => window.threehands.control("Play"))).ready === true) {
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
  await page.screenshot({ path: path.join(outDir, "covered.png") });
  const shown = await page.evaluate(() => window.threehands.targets().map((t) => t.name));
  throw new Error(`"Play" stayed covered; the controls a finger can work: ${shown.join(", ")}`);
}

// A first visit's menu: the daily reward comes a moment after it, and is claimed.
async function claimThenClear(page) {
  await tapControl(page, "ClaimDailyReward");
  await clearToPlay(page);
}

async function checkTargets(page, screen, expected) {
  const targets = await page.evaluate(() => window.threehands.targets());
  const names = targets.map((t) => t.name);
  for (const name of expected) {
    check(names.includes(name), `${screen}: "${name}" is not a control a finger can work (${names.join(", ")})`);
  }
  const small = targets.filter((t) => {
    const need = /^HandSlot/.test(t.name) ? cardCss : fingerCss;
    return Math.min(t.cssWidth, t.cssHeight) < need;
  });
  const shown = (t) => `${t.name} ${t.cssWidth.toFixed(1)}×${t.cssHeight.toFixed(1)}`;
  console.log(`     ${screen}: ${targets.map(shown).join(", ")}`);
  check(small.length === 0, `${screen}: too small for a finger: ${small.map(shown).join(", ")}`);
}

async function main() {
  check(url, "THREEHANDS_URL names the served page");
  fs.mkdirSync(outDir, { recursive: true });
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), "threehands-app-"));
  try {
    await step("the manifest, icons and service worker make the game installable", async () => {
      const context = await launchProfile(path.join(scratch, "install"));
      try {
        const page = context.pages()[0] || await context.newPage();
        const errors = [];
        watchErrors(page, errors);
        const fetched = [];
        page.on("request", (r) => fetched.push(r.url()));
        await page.goto(url);
        await firstMenu(page);
        const whole = () => fetched.filter((u) => /-Full\.woff2$/.test(u));
        check(whole().length === 0, `a start in Latin letters fetched the whole faces: ${whole()}`);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                                   { timeout: stepLimitMs });
        const manifest = await page.evaluate(async () => {
          const link = document.querySelector('link[rel="manifest"]');
          return (await fetch(link.href)).json();
        });
        check(manifest.name === "Three Hands", `the manifest's name is "${manifest.name}"`);
        check(manifest.display === "standalone", `display ${manifest.display}`);
        check(manifest.orientation === "landscape", `orientation ${manifest.orientation}`);
        check(/^#[0-9a-f]{6}$/i.test(manifest.theme_color), `theme colour ${manifest.theme_color}`);
        const sizes = manifest.icons.map((i) => i.sizes);
        for (const side of [48, 72, 96, 144, 192, 512]) {
          check(sizes.includes(`${side}x${side}`), `no ${side}px icon in the manifest (${sizes})`);
        }
        const links = await page.evaluate(() => [...document.querySelectorAll(
          'link[rel="icon"], link[rel="apple-touch-icon"]')].map((l) => ({ href: l.href, sizes: l.sizes.value, rel: l.rel })));
        check(links.some((l) => l.rel === "apple-touch-icon") && links.some((l) => l.rel === "icon"),
              `no favicon or apple-touch-icon (${JSON.stringify(links)})`);
        const pictures = manifest.icons.map((i) => ({ href: new URL(i.src, url).href, sizes: i.sizes })).concat(links);
        for (const icon of pictures) {
          const got = await pictureSize(page, icon.href);
          check(got.type === "image/png" && `${got.width}x${got.height}` === icon.sizes,
                `${icon.href} is ${got.type} ${got.width}x${got.height}, not ${icon.sizes}`);
        }
        const cdp = await context.newCDPSession(page);
        const installability = await cdp.send("Page.getInstallabilityErrors");
        check(installability.installabilityErrors.length === 0,
              `not installable: ${JSON.stringify(installability.installabilityErrors)}`);
        // A letter beyond the small faces brings the whole ones before the game letters it.
        await page.evaluate(() => window.dispatchEvent(new KeyboardEvent("keydown", { key: "Ж" })));
        await page.waitForFunction(() => document.fonts.check('16px "DejaVu Sans Full"', "Ж") &&
                                   [...document.fonts].some((f) => f.family.includes("Full") && f.status === "loaded"),
                                   null, { timeout: stepLimitMs });
        check(whole().length === 2, `typing Ж fetched ${whole().length} whole faces`);
        check(errors.length === 0, `console errors: ${errors.join(" | ")}`);
      } finally {
        await context.close();
      }
    });

    await step("with the server gone a reload plays from the kept files, and a new build replaces them", async () => {
      const copy = path.join(scratch, "site");
      fs.cpSync(buildDir, copy, { recursive: true });
      let handle = await startServer(copy);
      const site = `http://127.0.0.1:${handle.port}/`;
      const context = await launchProfile(path.join(scratch, "offline"));
      try {
        const page = context.pages()[0] || await context.newPage();
        const errors = [];
        watchErrors(page, errors);
        await page.goto(`${site}?seed=${seed}`);
        await firstMenu(page);
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                                   { timeout: stepLimitMs });
        const oldCaches = await page.evaluate(() => caches.keys());
        check(oldCaches.length === 1, `caches ${oldCaches}`);

        await stopServer(handle);
        await page.reload();
        await firstMenu(page);
        const offline = await status(page);
        check(offline.screen === "Menu", `offline the page shows ${offline.screen}`);
        await claimThenClear(page);
        await tapControl(page, "Play");
        await waitForStatus(page, () => window.threehands.status().screen === "Game", stepLimitMs,
                            "the table opening offline");
        check(errors.length === 0, `console errors offline: ${errors.join(" | ")}`);

        // A new build: another stamp in the page and the worker, served where the old one was.
        const stamp = oldCaches[0].replace("threehands-", "");
        const fresh = "0a1b2c3d4e5f6071";
        for (const file of ["sw.js", "index.html"]) {
          const where = path.join(copy, file);
          fs.writeFileSync(where, fs.readFileSync(where, "utf8").split(stamp).join(fresh));
          // Written as a later build would be: the server's dates count whole seconds.
          const later = new Date(Date.now() + 5000);
          fs.utimesSync(where, later, later);
          for (const twin of [".br", ".gz"]) {
            fs.rmSync(where + twin, { force: true });
          }
        }
        handle = await startServer(copy, handle.port);
        await page.goto(site);
        await firstMenu(page);
        const until = Date.now() + stepLimitMs;
        let kept = [];
        while (Date.now() < until) {
          kept = await page.evaluate(() => caches.keys());
          if (kept.length === 1 && kept[0] === "threehands-" + fresh) {
            break;
          }
          await page.waitForTimeout(200);
        }
        check(kept.length === 1 && kept[0] === "threehands-" + fresh, `the caches after the new build: ${kept}`);
        await page.reload();
        await firstMenu(page);
        const served = await page.evaluate(() => new XMLSerializer().serializeToString(document));
        check(served.includes(`Build ${fresh}`), "a start after the new build took over still shows the old page");
      } finally {
        await context.close();
        await stopServer(handle);
      }
    });

    const browser = await launchBrowser(chromiumPath);
    try {
      await step("a loading bar fills over the download and goes with the first menu frame", async () => {
        const context = await browser.newContext(phone);
        const page = await context.newPage();
        // The game's script is held back until the wasm is in: the bar then stands at the
        // download's end, with the start-up still to come.
        let release = null;
        const held = new Promise((resolve) => { release = resolve; });
        await page.route("**/threehands.js", async (route) => {
          await held;
          await route.continue();
        });
        await page.goto(url, { waitUntil: "commit" });
        await page.waitForFunction(() => window.threehands &&
                                   window.threehands.progress.steps.some((s) => s.fraction >= 0.8),
                                   null, { timeout: stepLimitMs, polling: 50 });
        await page.waitForTimeout(500);
        const midway = await page.evaluate(() => {
          const bar = document.getElementById("bar").getBoundingClientRect();
          const fill = document.getElementById("fill").getBoundingClientRect();
          return {
            fraction: window.threehands.progress.fraction,
            shown: getComputedStyle(document.getElementById("loading")).display !== "none",
            filled: fill.width / bar.width,
            said: document.getElementById("stage").textContent,
            value: Number(document.getElementById("bar").getAttribute("aria-valuenow")),
          };
        });
        await page.screenshot({ path: path.join(outDir, "loading.png") });
        check(midway.shown, "the loading bar is hidden while the game starts");
        check(midway.fraction === 0.8 && midway.value === 80, `the bar stands at ${midway.fraction} (${midway.value})`);
        check(Math.abs(midway.filled - 0.8) < 0.01, `the bar is drawn ${midway.filled} full`);
        check(midway.said === "Starting…", `the bar says "${midway.said}"`);
        release();
        await firstMenu(page);
        const after = await page.evaluate(() => ({
          steps: window.threehands.progress.steps,
          shown: getComputedStyle(document.getElementById("loading")).display !== "none",
        }));
        const fractions = after.steps.map((s) => s.fraction);
        check(fractions.every((f, i) => i === 0 || f >= fractions[i - 1]), `the bar went back: ${fractions}`);
        const downloads = after.steps.filter((s) => s.what === "download").map((s) => s.fraction);
        // However the bytes come in (one chunk or many), they add up to the download's share.
        check(downloads.length >= 1 && downloads.every((f) => f > 0 && f <= 0.8) && downloads.at(-1) === 0.8,
              `the download was not counted as it came: ${downloads}`);
        check(after.steps.at(-1).what === "menu" && fractions.at(-1) === 1, `the bar ends at ${JSON.stringify(after.steps.at(-1))}`);
        check(!after.shown, "the loading bar still covers the menu");
        await context.close();
      });

      await step("a download that fails says so instead of loading for ever", async () => {
        const context = await browser.newContext(phone);
        const page = await context.newPage();
        await page.route("**/threehands.wasm", (route) => route.fulfill({ status: 404, body: "missing" }));
        await page.goto(url);
        await page.waitForFunction(() => !document.getElementById("notice").classList.contains("hidden"),
                                   null, { timeout: stepLimitMs });
        const said = await page.evaluate(() => document.getElementById("notice").textContent);
        check(/could not be downloaded \(the server answered 404\)/.test(said), `the page says "${said}"`);
        await context.close();
      });

      await step("frames draw only what changed, and the screen is the same as when drawn whole", async () => {
        const context = await browser.newContext(phone);
        const page = await context.newPage();
        await page.goto(`${url}?seed=${seed}`);
        await firstMenu(page);
        await claimThenClear(page);
        await tapControl(page, "Play");
        await waitForStatus(page, () => window.threehands.status().screen === "Game", stepLimitMs, "the table opening");
        // The deal: frames with parts of the screen redrawn.
        const partial = [];
        for (let i = 0; i < 40 && partial.length < 10; ++i) {
          await page.waitForTimeout(100);
          const s = await status(page);
          if (s.damagedShare > 0 && s.damagedShare < 1) {
            partial.push(s.damagedShare);
          }
        }
        check(partial.length > 0, "no frame drew less than the whole screen");
        // The player's turn: the table waits for a card, still.
        await page.waitForFunction(() => window.threehands.control("HintButton").ready === true, null,
                                   { timeout: stepLimitMs, polling: 250 });
        // The picture as the frames left it, then drawn whole: the same pixels. Taken while
        // nothing else draws between them (a light may still blink, so a few tries).
        let same = null;
        for (let attempt = 0; attempt < 20 && same === null; ++attempt) {
          const before = (await status(page)).draws;
          const kept = await page.screenshot();
          await page.evaluate(() => {
            const c = document.getElementById("game");
            Module._th_page_resize(c.width, c.height, c.width / c.clientWidth);
          });
          await page.waitForFunction((b) => window.threehands.status().draws > b, before, { timeout: stepLimitMs });
          const whole = await page.screenshot();
          if ((await status(page)).draws !== before + 1) {
            continue;
          }
          same = await page.evaluate(async ([a, b]) => {
            const decode = async (base64) => {
              const bytes = Uint8Array.from(atob(base64), (ch) => ch.charCodeAt(0));
              const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
              const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
              const context2d = canvas.getContext("2d");
              context2d.drawImage(bitmap, 0, 0);
              return context2d.getImageData(0, 0, bitmap.width, bitmap.height).data;
            };
            const [x, y] = [await decode(a), await decode(b)];
            let differ = 0;
            for (let i = 0; i < x.length; i += 4) {
              if (x[i] !== y[i] || x[i + 1] !== y[i + 1] || x[i + 2] !== y[i + 2]) {
                ++differ;
              }
            }
            return differ;
          }, [kept.toString("base64"), whole.toString("base64")]);
        }
        check(same !== null, "the table never held still between two frames");
        check(same === 0, `${same} pixels differ between the kept frames and the screen drawn whole`);
        await context.close();
      });

      await step("at 844 × 390 every control a finger taps is at least 40 CSS px, each card 32", async () => {
        const context = await browser.newContext(phone);
        const page = await context.newPage();
        const errors = [];
        watchErrors(page, errors);
        await page.goto(`${url}?seed=${seed}`);
        await firstMenu(page);
        // A first visit's daily reward, with its dialog's controls measured too.
        await page.waitForFunction(() => window.threehands.control("ClaimDailyReward").ready === true, null,
                                   { timeout: stepLimitMs });
        await page.waitForTimeout(600);
        await checkTargets(page, "daily reward", ["ClaimDailyReward"]);
        await claimThenClear(page);
        await checkTargets(page, "menu", ["Play", "PrivateTable", "HowToPlay", "SettingsButton", "ShopButton"]);

        // A finger just below the settings button, off its picture, still opens the settings;
        // the mouse at the same point does not.
        const gear = await page.evaluate(() => window.threehands.control("SettingsButton"));
        const beside = { x: gear.cssX, y: gear.cssY + gear.cssDrawnHeight / 2 + 8 };
        const settingsShown = () => window.threehands.targets().some((t) => t.name === "CloseSettings");
        check(!(await page.evaluate(settingsShown)), "the settings are open before any tap");
        await page.mouse.click(beside.x, beside.y);
        await page.waitForTimeout(600);
        check(!(await page.evaluate(settingsShown)), "a mouse click beside the settings button opened the settings");
        await page.touchscreen.tap(beside.x, beside.y);
        await page.waitForFunction(settingsShown, null, { timeout: stepLimitMs });
        await page.waitForTimeout(600);
        await checkTargets(page, "settings", ["CloseSettings", "SpeedButton", "SevensToggle"]);
        await page.screenshot({ path: path.join(outDir, "settings.png") });
        await tapControl(page, "CloseSettings");
        await page.waitForFunction(() => !window.threehands.targets().some((t) => t.name === "CloseSettings"),
                                   null, { timeout: stepLimitMs });
        await clearToPlay(page);

        await tapControl(page, "Play");
        await waitForStatus(page, () => window.threehands.status().screen === "Game", stepLimitMs, "the table opening");
        await page.waitForFunction(() => window.threehands.targets().some((t) => t.name === "HandSlot9"), null,
                                   { timeout: stepLimitMs, polling: 250 });
        await page.waitForTimeout(1500);
        await checkTargets(page, "table", ["Tip Minus", "Tip Plus", "Tip Button", "RulesButton", "RemainingButton",
                                           "SoundsManager", "HandSlot0", "HandSlot9"]);
        check(errors.length === 0, `console errors: ${errors.join(" | ")}`);
        await context.close();
      });
    } finally {
      await browser.close();
    }
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

main().then(() => {
  console.log(`${passedSteps()} app checks passed`);
}).catch((error) => {
  console.error(error.message);
  process.exit(1);
});
