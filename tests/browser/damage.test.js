// The browser game where a phone differs from the desktop: damaged saved data, a storage that is
// full or switched off, the web client, a browser without WebGL and a phone turned upright.
"use strict";

const net = require("net");
const {
  phone, stepLimitMs, launchBrowser, status, waitForStatus, tapControl, dismissUntilReady,
  startFeedServer, plantRecord, settingsRecord,
} = require("./phone");
const { check, step, passedSteps } = require("./steps");

const url = process.env.THREEHANDS_URL;
const chromiumPath = process.env.THREEHANDS_CHROMIUM || "/usr/lib/chromium/chromium";
// Every page here is seeded; with seed 3 a new player starts on 10000 and day 1 pays 500.
const seed = 3;
const record = "threehands.settings";
const aside = "threehands.settings.damaged";
let feeds = null;


// Failed loads of the game's own feed addresses, which this machine cannot reach: allowed only
// where the record that pointed the game at the test's server is the damaged one.
const unreachable = /net::ERR_NAME_NOT_RESOLVED/;

// A page of its own (fresh storage) with the saved record planted (by default only the test's
// feed addresses: a new player) and what must be in place before the game's script runs.
async function openPage(browser, { planted = null, before = null, query = "", options = {} } = {}) {
  const context = await browser.newContext({ ...phone, ...options });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  page.on("console", (m) => {
    if (m.type() === "error") {
      errors.push(m.text());
    }
  });
  await plantRecord(page, planted === null ? settingsRecord(feeds.settings) : planted);
  if (before) {
    await page.addInitScript(before);
  }
  await page.goto(`${url}?seed=${seed}${query}`);
  return { context, page, errors };
}

async function firstMenu(page, what) {
  await waitForStatus(page, () => window.threehands.firstMenuMs !== null, stepLimitMs, what);
}

// A saved record as the game writes it: a player with 12345 chips and a ledger that ends there.
// A seeded round opened from the menu and played by itself until its record reaches the tricks.
async function openRoundInPlay(browser, what) {
  const opened = await openPage(browser, { query: "&autoplay=1" });
  const { page } = opened;
  await firstMenu(page, "the first menu");
  await dismissUntilReady(page, "Play");
  await tapControl(page, "Play");
  await waitForStatus(page, () => window.threehands.status().screen === "Game", stepLimitMs,
                      "the table opening");
  await waitForStatus(page, (name) => {
    const saved = JSON.parse(localStorage.getItem(name) || "{}");
    return saved.values && /"phase":"play"/.test(saved.values.RoundInPlay || "");
  }, stepLimitMs, what, record);
  return opened;
}

function savedRecord(values, ledger = [["2027-01-02T10:00:00.000Z", "start", 10000, 10000],
                                       ["2027-01-02T10:05:00.000Z", "payout", 2345, 12345]]) {
  return JSON.stringify({
    ledger,
    values: {
      ...feeds.settings, UeserName: "Mara", isFirstGameLaunch: 1, AUDIO: 1, coins: 12345, ...values,
    },
  });
}

async function note(page) {
  return page.evaluate(() => {
    const n = document.getElementById("th-note");
    return n ? n.textContent : "";
  });
}

function closedPort() {
  return new Promise((resolve) => {
    const probe = net.createServer();
    probe.listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function main() {
  check(url, "THREEHANDS_URL names the served page");
  const browser = await launchBrowser(chromiumPath);
  feeds = await startFeedServer();
  try {
    // A real round in play, as the table keeps it, to damage in the ways a crash or an edit can.
    let roundText = "";
    await step("a seeded round in play is kept in the store", async () => {
      const { context, page } = await openRoundInPlay(browser, "the round in play reaching its tricks");
      roundText = await page.evaluate((name) =>
        JSON.parse(localStorage.getItem(name)).values.RoundInPlay, record);
      check(/"bet":500/.test(roundText), `seed ${seed} staked something else: ${roundText.slice(0, 80)}`);
      await context.close();
    });

    const damagedRounds = [
      ["cut short", () => roundText.slice(0, Math.floor(roundText.length / 2))],
      ["garbage", () => "garbage"],
      ["an empty record", () => "{}"],
      ["a bad phase", () => roundText.replace('"phase":"play"', '"phase":"dancing"')],
    ];
    for (const [what, damage] of damagedRounds) {
      await step(`a round in play that is ${what} is set aside and the menu shows the player`, async () => {
        const text = damage();
        const { context, page, errors } = await openPage(browser, {
          planted: savedRecord({ RoundInPlay: text }),
        });
        await firstMenu(page, "the menu over the damaged round");
        const s = await status(page);
        check(s.coins === 12345, `the menu shows ${s.coins} chips, not 12345`);
        const kept = await page.evaluate((name) => JSON.parse(localStorage.getItem(name)).values, record);
        check(kept["RoundInPlay.broken"] === text, `the damaged round was not kept aside (${what})`);
        check(kept.RoundInPlay === undefined, "the damaged round is still offered");
        check(errors.length === 0, `errors: ${errors.join(" | ")}`);
        await context.close();
      });
    }

    await step("storage that is full: play on in memory, told once with how much is used", async () => {
      const { context, page } = await openPage(browser);
      await firstMenu(page, "the first menu");
      // Fill the page's storage for real, as a long-lived site's other data would.
      const filled = await page.evaluate(() => {
        let size = 8 * 1024 * 1024;
        let i = 0;
        while (size >= 16) {
          try {
            localStorage.setItem("filler" + i, "x".repeat(size));
            ++i;
          } catch (e) {
            size = Math.floor(size / 2);
          }
        }
        return i;
      });
      check(filled > 0, "the storage could not be filled");
      await page.reload();
      await firstMenu(page, "the menu with the storage full");
      const before = (await status(page)).coins;
      await tapControl(page, "ClaimDailyReward");
      await waitForStatus(page, (b) => window.threehands.status().coins === b + 500, stepLimitMs,
                          "the claim paying 500 with the storage full", before);
      await dismissUntilReady(page, "Play");
      const s = await status(page);
      check(s.memoryOnly === true, "the store does not say it plays in memory");
      const told = await note(page);
      check(/^Progress will not be kept: this browser's storage for the game is full \(\d+(\.\d)? (MB|KB) used\)$/.test(told),
            `the player was told "${told}"`);
      check(!/disk/.test(told), "a browser has no disk to be full");
      await context.close();
    });

    await step("storage switched off: a new player's 10000 chips, Play ready, told once", async () => {
      const { context, page } = await openPage(browser, {
        before: () => {
          window.thPersistAsked = 0;
          if (navigator.storage) {
            navigator.storage.persist = () => { ++window.thPersistAsked; return Promise.resolve(false); };
          }
          Object.defineProperty(window, "localStorage", {
            configurable: true,
            get: () => { throw new DOMException("access is denied", "SecurityError"); },
          });
        },
      });
      await firstMenu(page, "the menu with storage off");
      const s = await status(page);
      check(s.coins === 10000, `a new player has ${s.coins} chips, not 10000`);
      check(s.memoryOnly === true, "the store does not say it plays in memory");
      const told = await note(page);
      check(told === "Progress will not be kept: this browser does not let the game store anything",
            `the player was told "${told}"`);
      await tapControl(page, "ClaimDailyReward");
      await waitForStatus(page, () => window.threehands.status().coins === 10500, stepLimitMs,
                          "day 1's 500 chips");
      await dismissUntilReady(page, "Play");
      const asked = await page.evaluate(() => window.thPersistAsked);
      check(asked >= 1, "the game never asked for its storage to be kept");
      await context.close();
    });

    await step("persistent storage is asked for on a normal start", async () => {
      const { context, page } = await openPage(browser, {
        before: () => {
          window.thPersistAsked = 0;
          navigator.storage.persist = () => { ++window.thPersistAsked; return Promise.resolve(true); };
        },
      });
      await firstMenu(page, "the first menu");
      check(await page.evaluate(() => window.thPersistAsked) === 1, "persist() was not asked once");
      await context.close();
    });

    const webCases = [
      { what: "a server that answers", probe: `${feeds.base}/probe`, online: true },
      // A port that was just free: nothing listens there, so the probe is refused at once.
      { what: "no server", probe: `http://127.0.0.1:${await closedPort()}/probe`, online: false },
    ];
    for (const c of webCases) {
      await step(`the web client: the probe and both feeds with ${c.what}`, async () => {
        feeds.seen.length = 0;
        const { context, page, errors } = await openPage(browser, {
          planted: savedRecord({ ProbeUrl: c.probe }),
        });
        await firstMenu(page, "the first menu");
        const until = Date.now() + stepLimitMs;
        const wanted = ["/ads.json", "/promo.json", "/b.png"].concat(c.online ? ["/probe"] : []);
        while (!wanted.every((p) => feeds.seen.includes(p)) && Date.now() < until) {
          await page.waitForTimeout(100);
        }
        if (c.online) {
          await waitForStatus(page, () => window.threehands.status().online === true, stepLimitMs,
                              "the probe's answer");
        }
        const s = await status(page);
        check(s.online === c.online, `online is ${s.online} with ${c.what}`);
        check(c.online === feeds.seen.includes("/probe"), `the probe reached: ${feeds.seen}`);
        check(feeds.seen.includes("/ads.json"), `the ad feed was not asked for: ${feeds.seen}`);
        check(feeds.seen.includes("/promo.json"), `the promoted apps were not asked for: ${feeds.seen}`);
        check(feeds.seen.includes("/b.png"), `the advert's picture was not fetched: ${feeds.seen}`);
        // The refused probe is the browser's own console line; nothing else may fail.
        const unexpected = errors.filter((e) => !/net::ERR_CONNECTION_REFUSED/.test(e) || c.online);
        check(unexpected.length === 0, `errors: ${unexpected.join(" | ")}`);
        await context.close();
      });
    }

    await step("a browser without WebGL says what is missing", async () => {
      const { context, page } = await openPage(browser, {
        before: () => {
          const original = HTMLCanvasElement.prototype.getContext;
          HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
            return /webgl/.test(kind) ? null : original.call(this, kind, ...rest);
          };
        },
      });
      await page.waitForFunction(() => /WebGL/.test(document.getElementById("notice").textContent),
                                 null, { timeout: stepLimitMs, polling: 100 })
        .catch(() => { throw new Error("the page never said that WebGL is missing"); });
      const text = await page.evaluate(() => document.getElementById("notice").textContent);
      check(!/Loading/.test(text), `the page still says "${text}"`);
      await context.close();
    });

    const settingsDamage = [
      { what: "a record cut short after its ledger",
        text: () => savedRecord({}).slice(0, savedRecord({}).indexOf('"values"') + 14),
        coins: 12345, told: true },
      { what: "chips as text", text: () => savedRecord({ coins: "lots" }), coins: 12345, told: false },
      { what: "chips below zero", text: () => savedRecord({ coins: -5000 }), coins: 12345, told: false },
      { what: "a record that is not JSON", text: () => "garbage", coins: 10000, told: true },
    ];
    for (const c of settingsDamage) {
      await step(`settings damage, ${c.what}: ${c.coins} chips and Play ready`, async () => {
        const text = c.text();
        const { context, page, errors } = await openPage(browser, { planted: text });
        await firstMenu(page, "the menu over the damaged settings");
        const s = await status(page);
        check(s.coins === c.coins, `the player has ${s.coins} chips, not ${c.coins}`);
        const told = await note(page);
        check(/damaged and is kept aside/.test(told) === c.told, `the player was told "${told}"`);
        if (c.told) {
          const kept = await page.evaluate((name) => localStorage.getItem(name), aside);
          check(kept === text, "the damaged record was not kept aside");
        }
        await dismissUntilReady(page, "Play");
        const unexpected = errors.filter((e) => !(c.told && unreachable.test(e)));
        check(unexpected.length === 0, `errors: ${unexpected.join(" | ")}`);
        await context.close();
      });
    }

    await step("turned upright mid-round the game waits, and plays on when turned back", async () => {
      const { context, page } = await openRoundInPlay(browser, "the round reaching its tricks");
      await page.setViewportSize({ width: 390, height: 844 });
      await waitForStatus(page, () => window.threehands.status().upright === true, stepLimitMs,
                          "the game seeing the phone upright");
      const storedRound = () => page.evaluate((name) =>
        JSON.parse(localStorage.getItem(name)).values.RoundInPlay, record);
      const held = await status(page);
      const heldRound = await storedRound();
      await page.waitForTimeout(1500);
      const later = await status(page);
      check(held.background === true, "upright, the game is not in the background");
      check(later.frames === held.frames, `the round played on behind the hint (${held.frames} -> ${later.frames})`);
      check(await storedRound() === heldRound, "a card was played behind the hint");
      const hint = await page.evaluate(() => getComputedStyle(document.getElementById("turn")).display);
      check(hint !== "none", "upright, the turn-your-phone hint is hidden");
      await page.setViewportSize(phone.viewport);
      await waitForStatus(page, ({ name, was }) =>
        JSON.parse(localStorage.getItem(name)).values.RoundInPlay !== was, stepLimitMs,
                          "the round going on when turned back", { name: record, was: heldRound });
      const back = await status(page);
      check(back.background === false && back.upright === false, `turned back: ${JSON.stringify(back)}`);
      await context.close();
    });
  } finally {
    feeds.server.close();
    await browser.close();
  }
}

main().then(() => {
  console.log(`${passedSteps()} checks passed`);
}).catch((error) => {
  console.error(error.message);
  process.exit(1);
});
