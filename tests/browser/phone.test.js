// The browser game on a phone: headless Chromium with a phone's screen and touch plays a round.
"use strict";

const fs = require("fs");
const path = require("path");
const {
  phone, stepLimitMs, launchBrowser, status, waitForStatus, tapControl, dismissUntilReady,
  dealCost, startFeedServer, plantRecord, settingsRecord,
} = require("./phone");
const { check, step, passedSteps } = require("./steps");

const url = process.env.THREEHANDS_URL;
const outDir = process.env.THREEHANDS_SHOTS || path.join(__dirname, "..", "..", "build", "web-test");
const chromiumPath = process.env.THREEHANDS_CHROMIUM || "/usr/lib/chromium/chromium";

// Game time is real time in the page: a round at the table's own pace takes a minute or two.
const roundLimitMs = 6 * 60 * 1000;
// How soon a phone should show the menu after the page is opened.
const menuGoalMs = 3000;
// The round the phone plays is seeded, so it ends the same way every run: with this seed the
// player's seat, playing itself, wins the round and is paid three times the 500 it staked.
const roundSeed = Number(process.env.THREEHANDS_SEED || 3);
const roundNetCoins = Number(process.env.THREEHANDS_SEED_NET || 1000);


// Distinct colours in a screenshot, counted by the page itself (it decodes PNGs natively).
async function colourCount(page, png) {
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
    const canvas = document.createElement("canvas");
    canvas.width = bitmap.width;
    canvas.height = bitmap.height;
    const context = canvas.getContext("2d");
    context.drawImage(bitmap, 0, 0);
    const data = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const seen = new Set();
    for (let i = 0; i < data.length; i += 4 * 7) {
      seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    }
    return seen.size;
  }, png.toString("base64"));
}

async function shoot(page, name) {
  const file = path.join(outDir, name);
  const png = await page.screenshot({ path: file });
  const colours = await colourCount(page, png);
  console.log(`     ${file}: ${colours} colours`);
  check(colours > 50, `${name} looks blank (${colours} colours)`);
}

function watchErrors(page, errors) {
  page.on("console", (message) => {
    if (message.type() === "error") {
      errors.push(message.text());
    }
  });
  page.on("pageerror", (error) => errors.push(String(error)));
}

async function main() {
  check(url, "THREEHANDS_URL names the served page");
  fs.mkdirSync(outDir, { recursive: true });
  const browser = await launchBrowser(chromiumPath);
  const feeds = await startFeedServer();
  const measures = {};
  try {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    const errors = [];
    watchErrors(page, errors);
    await plantRecord(page, settingsRecord(feeds.settings));

    await step("the page loads with no console error and shows the menu", async () => {
      await page.goto(`${url}?autoplay=1&seed=${roundSeed}`);
      await waitForStatus(page, () => window.threehands.firstMenuMs !== null, stepLimitMs,
                          "the first menu frame");
      measures.firstMenuMs = Math.round(await page.evaluate(() => window.threehands.firstMenuMs));
      // A time, not a verdict: it is the machine's as much as the game's (a busy machine
      // doubles it), so it is reported against the phone's 3 s and kept in measures.json.
      const verdict = measures.firstMenuMs <= menuGoalMs ? "within" : "OVER";
      console.log(`     first menu frame ${measures.firstMenuMs} ms, ${verdict} ${menuGoalMs} ms`);
      check(errors.length === 0, `console errors: ${errors.join(" | ")}`);
    });

    await step("the menu screenshot is not blank", async () => {
      await shoot(page, "menu.png");
    });

    await step("the sound cues are made while the page is idle once the menu shows", async () => {
      await page.waitForFunction(() => Object.keys(Module.thAudio.clips).length === 9, null,
                                 { timeout: stepLimitMs, polling: 100 })
        .catch(async () => {
          const made = await page.evaluate(() => Object.keys(Module.thAudio.clips));
          throw new Error(`only the cues ${JSON.stringify(made)} of 9 were made`);
        });
      const lengths = await page.evaluate(() => Object.values(Module.thAudio.clips).map((c) => c.data.length));
      check(lengths.every((n) => n > 0), `a cue was made empty: ${lengths}`);
    });

    await step("the page holds still: no scroll, zoom, selection or long-press menu", async () => {
      const held = await page.evaluate(() => {
        window.scrollTo(0, 200);
        const canvas = document.getElementById("game");
        const menu = new MouseEvent("contextmenu", { bubbles: true, cancelable: true });
        const body = getComputedStyle(document.body);
        return {
          scrolled: window.scrollY,
          overflowX: document.documentElement.scrollWidth - window.innerWidth,
          overflowY: document.documentElement.scrollHeight - window.innerHeight,
          viewport: document.querySelector('meta[name="viewport"]').content,
          userSelect: body.userSelect || body.webkitUserSelect,
          touchAction: getComputedStyle(canvas).touchAction,
          menuShown: canvas.dispatchEvent(menu),
        };
      });
      check(held.scrolled === 0, `the page scrolled by ${held.scrolled}`);
      check(held.overflowX <= 0 && held.overflowY <= 0,
            `the page is larger than the screen (${held.overflowX}, ${held.overflowY})`);
      check(/user-scalable=no/.test(held.viewport) && /maximum-scale=1/.test(held.viewport),
            `the page can be zoomed (${held.viewport})`);
      check(held.userSelect === "none", `text can be selected (${held.userSelect})`);
      check(held.touchAction === "none", `touches pan or zoom (${held.touchAction})`);
      check(held.menuShown === false, "a long press opens the browser's menu");
      // 844 × 390 is wider than the game: bars left and right, the game between them.
      const bar = await page.screenshot({ clip: { x: 0, y: 0, width: 40, height: 390 } });
      const middle = await page.screenshot({ clip: { x: 300, y: 0, width: 244, height: 390 } });
      check((await colourCount(page, bar)) <= 2, "the left edge is not a letterbox bar");
      // The bars are the page's: the canvas keeps and hands over the game's pixels only.
      const buffer = await page.evaluate(() => {
        const canvas = document.getElementById("game");
        return { width: canvas.width, height: canvas.height, cssLeft: canvas.getBoundingClientRect().left };
      });
      check(Math.abs(buffer.width / buffer.height - 16 / 9) < 0.01 && buffer.cssLeft > 40,
            `the canvas covers the bars too (${JSON.stringify(buffer)})`);
      check((await colourCount(page, middle)) > 50, "the middle of the screen is empty");
    });

    await step("a tap claims the daily reward, takes the page full screen and closes", async () => {
      const before = (await status(page)).coins;
      await tapControl(page, "ClaimDailyReward");
      await waitForStatus(page, (b) => window.threehands.status().coins > b, stepLimitMs,
                          "the claimed chips", before);
      const full = await page.evaluate(() => document.fullscreenElement !== null);
      check(full, "the tap did not take the page full screen");
      await dismissUntilReady(page, "Play");
    });

    let coinsBefore = 0;
    await step("taps play a whole round to the score card", async () => {
      coinsBefore = (await status(page)).coins;
      await tapControl(page, "Play");
      await waitForStatus(page, () => window.threehands.status().screen === "Game", stepLimitMs,
                          "the table opening");
      // A few seconds in, the cards are out: the table's picture, and what a deal costs.
      await page.waitForTimeout(4000);
      await shoot(page, "table.png");
      measures.deal = await dealCost(page);
      await waitForStatus(page, () => window.threehands.status().screen === "Scorecard",
                          roundLimitMs, "the round's end");
      await page.waitForTimeout(1500);
      await dismissUntilReady(page, "Next Round Button");
      await shoot(page, "scorecard.png");
      // The round review's play checker searches the round a card a frame, then shows it.
      await tapControl(page, "Review Round Button");
      await tapControl(page, "Check Play Button");
      await page.waitForTimeout(3000);
      await shoot(page, "checker.png");
      await tapControl(page, "Check Close");
      await tapControl(page, "Review Close");
      await tapControl(page, "Next Round Button");
      await waitForStatus(page, () => window.threehands.status().screen !== "Scorecard",
                          stepLimitMs, "the score card closing");
      check(errors.length === 0, `console errors: ${errors.join(" | ")}`);
    });

    await step("a reload keeps the coins", async () => {
      const before = await status(page);
      check(before.matches >= 1, `no match was counted (${JSON.stringify(before)})`);
      const net = before.coins - coinsBefore;
      console.log(`     seed ${roundSeed}: the round moved ${net} coins`);
      check(net === roundNetCoins,
            `seed ${roundSeed} moved ${net} coins over the round, not ${roundNetCoins}`);
      await page.reload();
      await waitForStatus(page, () => window.threehands.firstMenuMs !== null, stepLimitMs,
                          "the menu after the reload");
      const after = await status(page);
      check(after.coins === before.coins, `coins ${before.coins} became ${after.coins}`);
      check(after.matches === before.matches, `matches ${before.matches} became ${after.matches}`);
      measures.memory = await page.evaluate(() =>
        performance.memory ? performance.memory.usedJSHeapSize : null);
      const cdp = await context.newCDPSession(page);
      const metrics = await cdp.send("Performance.enable").then(() => cdp.send("Performance.getMetrics"));
      for (const m of metrics.metrics) {
        if (m.name === "JSHeapUsedSize" || m.name === "JSHeapTotalSize") {
          measures[m.name] = m.value;
        }
      }
      check(errors.length === 0, `console errors: ${errors.join(" | ")}`);
    });
    await step("a hidden page is the game in the background, and back when shown", async () => {
      const seen = [];
      for (const hidden of [true, false]) {
        await page.evaluate((h) => {
          Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
          document.dispatchEvent(new Event("visibilitychange"));
        }, hidden);
        seen.push((await status(page)).background);
      }
      check(seen[0] === true && seen[1] === false, `background while hidden, shown: ${seen}`);
    });
    await context.close();

    await step("a damaged saved record is set aside and the game starts afresh", async () => {
      const fresh = await browser.newContext(phone);
      const page3 = await fresh.newPage();
      const errors3 = [];
      watchErrors(page3, errors3);
      await plantRecord(page3, settingsRecord(feeds.settings));
      await page3.goto(`${url}?seed=${roundSeed}`);
      await waitForStatus(page3, () => window.threehands.firstMenuMs !== null, stepLimitMs,
                          "the first menu");
      const startCoins = (await status(page3)).coins;
      const damaged = '{"values":{"coins":99999,"UeserName":"Ma';
      await page3.evaluate((text) => localStorage.setItem("threehands.settings", text), damaged);
      await page3.reload();
      await waitForStatus(page3, () => window.threehands.firstMenuMs !== null, stepLimitMs,
                          "the menu after the damage");
      const after = await status(page3);
      const kept = await page3.evaluate(() => ({
        aside: localStorage.getItem("threehands.settings.damaged"),
        record: localStorage.getItem("threehands.settings"),
      }));
      check(after.coins === startCoins, `the damaged record gave ${after.coins} coins`);
      check(kept.aside === damaged, `the damaged record was not kept aside (${kept.aside})`);
      check(JSON.parse(kept.record).values !== undefined, "the fresh start saved no record");
      // The fresh start has lost the test's feed addresses with the record, and asks the game's
      // own, which this machine cannot reach: those failed loads are the only errors allowed.
      const unexpected = errors3.filter((e) => !/net::ERR_NAME_NOT_RESOLVED/.test(e));
      check(unexpected.length === 0, `console errors: ${unexpected.join(" | ")}`);
      await fresh.close();
    });

    await step("held upright, the page asks to turn the phone", async () => {
      const upright = await browser.newContext({ ...phone, viewport: { width: 390, height: 844 } });
      const page2 = await upright.newPage();
      await page2.goto(`${url}?seed=${roundSeed}`);
      await waitForStatus(page2, () => window.threehands.status().started === true, stepLimitMs,
                          "the game starting");
      const hint = await page2.evaluate(() => {
        const turn = document.getElementById("turn");
        return { display: getComputedStyle(turn).display, text: turn.innerText };
      });
      check(hint.display !== "none", "the turn-your-phone hint is hidden");
      check(/Turn your phone/.test(hint.text), `the hint says "${hint.text}"`);
      await shoot(page2, "portrait.png");
      await upright.close();
    });
  } finally {
    feeds.server.close();
    await browser.close();
    fs.writeFileSync(path.join(outDir, "measures.json"), JSON.stringify(measures, null, 2));
    console.log("measures " + JSON.stringify(measures));
  }
}

main().then(() => {
  console.log(`${passedSteps()} checks passed`);
}).catch((error) => {
  console.error(error.message);
  process.exit(1);
});
