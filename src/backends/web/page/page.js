// The page's side of the game: faces, canvas size, touch and keys, audio, visibility, status.
"use strict";

(function () {
  const canvas = document.getElementById("game");
  const notice = document.getElementById("notice");
  const family = '"DejaVu Sans"';

  // Options from the address, each checked here; nothing else reaches the game's command line.
  function gameArguments() {
    const query = new URLSearchParams(window.location.search);
    const args = [];
    if (query.get("autoplay") === "1") {
      args.push("--autoplay");
    }
    const seed = query.get("seed");
    if (seed !== null && /^[0-9]{1,19}$/.test(seed)) {
      args.push("--seed", seed);
    }
    return args;
  }

  // The faces the canvas letters with, measured once they are loaded.
  const faces = [null, null];
  function makeFace(bold) {
    const glyphs = document.createElement("canvas");
    glyphs.width = 64;
    glyphs.height = 64;
    const context = glyphs.getContext("2d", { willReadFrequently: true });
    context.font = (bold ? "bold " : "") + "100px " + family;
    const m = context.measureText("Hg");
    const line = m.fontBoundingBoxAscent + m.fontBoundingBoxDescent;
    return {
      canvas: glyphs,
      context: context,
      family: family,
      emPerLine: line > 0 ? 100 / line : 0.86,
      ascentShare: line > 0 ? m.fontBoundingBoxAscent / line : 0.8,
    };
  }
  const fontsReady = Promise.all([
    document.fonts.load("16px " + family),
    document.fonts.load("bold 16px " + family),
  ]).catch(function () {
    notice.textContent = "The game's font did not load; the text may look different";
  }).then(function () {
    faces[0] = makeFace(false);
    faces[1] = makeFace(true);
  });

  // The drawing buffer: the screen's own pixels, but never finer than the game's 1920×1080.
  function fitCanvas() {
    const ratio = window.devicePixelRatio || 1;
    let width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    let height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    const scale = Math.min(width / 1920, height / 1080);
    if (scale > 1) {
      width = Math.round(width / scale);
      height = Math.round(height / scale);
    }
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    if (Module.calledRun) {
      Module._th_page_resize(width, height);
    }
  }

  function bufferPoint(event) {
    const box = canvas.getBoundingClientRect();
    return [
      (event.clientX - box.left) * (canvas.width / Math.max(1, box.width)),
      (event.clientY - box.top) * (canvas.height / Math.max(1, box.height)),
    ];
  }

  // Audio starts shut until the first touch, as browsers require.
  const audio = {
    context: null,
    clips: [],
    buffers: [],
    unlock: function () {
      const Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) {
        return;
      }
      if (!this.context) {
        try {
          this.context = new Context();
        } catch (e) {
          return;
        }
      }
      if (this.context.state === "suspended") {
        this.context.resume().catch(function () {});
      }
    },
    play: function (cue, volume) {
      const context = this.context;
      const clip = this.clips[cue];
      if (!context || context.state !== "running" || !clip) {
        return;
      }
      if (!this.buffers[cue]) {
        const buffer = context.createBuffer(1, Math.max(1, clip.data.length), clip.rate);
        buffer.getChannelData(0).set(clip.data);
        this.buffers[cue] = buffer;
      }
      const source = context.createBufferSource();
      source.buffer = this.buffers[cue];
      const gain = context.createGain();
      gain.gain.value = Math.min(1, Math.max(0, volume === undefined ? 1 : volume));
      source.connect(gain);
      gain.connect(context.destination);
      source.start();
    },
  };

  function goFullScreen() {
    const root = document.documentElement;
    if (document.fullscreenElement || !root.requestFullscreen) {
      return;
    }
    root.requestFullscreen({ navigationUI: "hide" }).then(function () {
      if (screen.orientation && screen.orientation.lock) {
        return screen.orientation.lock("landscape");
      }
      return null;
    }).catch(function () {});
  }

  let down = null;  // the pointer that is pressing, by id: one finger plays at a time
  function onPointer(event) {
    if (!Module.calledRun) {
      return;
    }
    event.preventDefault();
    const [x, y] = bufferPoint(event);
    if (event.type === "pointerdown") {
      if (down !== null) {
        return;
      }
      down = event.pointerId;
      canvas.setPointerCapture(event.pointerId);
      audio.unlock();
      Module._th_page_pointer(0, x, y);
    } else if (event.type === "pointermove") {
      if (down === event.pointerId) {
        Module._th_page_pointer(2, x, y);
      } else if (down === null && event.pointerType === "mouse") {
        Module._th_page_pointer(3, x, y);
      }
    } else if (down === event.pointerId) {
      down = null;
      Module._th_page_pointer(1, x, y);
      if (event.type === "pointerup") {
        goFullScreen();
      }
    }
  }

  const keyCodes = {
    ArrowLeft: 1, ArrowRight: 2, ArrowUp: 3, ArrowDown: 4, Home: 5, End: 6, Delete: 7,
    " ": 8, Tab: 9, l: 10, L: 10, h: 11, H: 11, c: 12, C: 12, t: 13, T: 13, m: 14, M: 14,
    F1: 15, "?": 16,
  };
  function onKey(event) {
    if (!Module.calledRun || event.ctrlKey || event.metaKey || event.altKey) {
      return;
    }
    if (event.key === "Escape") {
      event.preventDefault();
      if (!event.repeat || event.type === "keyup") {
        Module._th_page_back(event.type === "keydown" ? 1 : 0);
      }
      return;
    }
    if (event.type !== "keydown") {
      return;
    }
    if (event.key === "Enter") {
      Module.ccall("th_page_key", null, ["number", "string", "number"], [1, "", 0]);
    } else if (event.key === "Backspace") {
      Module.ccall("th_page_key", null, ["number", "string", "number"], [2, "", 0]);
    } else {
      if (event.key.length === 1) {
        Module.ccall("th_page_key", null, ["number", "string", "number"], [0, event.key, 0]);
      }
      const code = event.key === "Tab" && event.shiftKey ? 17 : keyCodes[event.key];
      if (code) {
        Module.ccall("th_page_key", null, ["number", "string", "number"], [3, "", code]);
      }
    }
    event.preventDefault();
  }

  // The system's back gesture goes through the history: a step back is the back key, and the
  // step is put back so that the next one is caught too.
  function watchBack() {
    history.pushState({ threehands: true }, "");
    window.addEventListener("popstate", function () {
      if (Module.calledRun) {
        Module._th_page_back(1);
        Module._th_page_back(0);
      }
      history.pushState({ threehands: true }, "");
    });
  }

  function onVisibility() {
    if (Module.calledRun) {
      Module._th_page_hidden(document.hidden ? 1 : 0);
    }
  }

  // What the page and its tests can ask: the game's status and where a control is on screen.
  const page = {
    errors: [],
    firstMenuMs: null,
    status: function () {
      if (!Module.calledRun) {
        return { started: false };
      }
      return JSON.parse(Module.UTF8ToString(Module._th_page_status()));
    },
    control: function (name) {
      if (!Module.calledRun) {
        return { found: false };
      }
      const found = JSON.parse(Module.ccall("th_page_control", "string", ["string"], [name]));
      if (found.found) {
        const box = canvas.getBoundingClientRect();
        found.cssX = box.left + found.x * box.width / canvas.width;
        found.cssY = box.top + found.y * box.height / canvas.height;
      }
      return found;
    },
  };
  window.threehands = page;

  // Waits, frame by frame, for the menu's first drawn frame: the loading note goes, the time
  // since the page began is kept.
  function watchFirstMenu() {
    const s = page.status();
    if (s.started && s.draws > 0 && s.screen === "Menu") {
      page.firstMenuMs = performance.now();
      notice.classList.add("hidden");
      return;
    }
    requestAnimationFrame(watchFirstMenu);
  }

  window.Module = {
    arguments: gameArguments(),
    canvas: canvas,
    thAudio: audio,
    thFace: function (bold) {
      return faces[bold ? 1 : 0] || faces[0];
    },
    print: function (text) {
      console.log(text);
    },
    printErr: function (text) {
      console.warn(text);
    },
    preRun: [function () {
      Module.addRunDependency("faces");
      fontsReady.then(function () {
        Module.removeRunDependency("faces");
      });
    }],
    onRuntimeInitialized: function () {
      fitCanvas();
      requestAnimationFrame(watchFirstMenu);
    },
    onAbort: function (what) {
      notice.classList.remove("hidden");
      notice.textContent = "The game stopped: " + what;
      page.errors.push(String(what));
    },
  };

  canvas.addEventListener("pointerdown", onPointer);
  canvas.addEventListener("pointermove", onPointer);
  canvas.addEventListener("pointerup", onPointer);
  canvas.addEventListener("pointercancel", onPointer);
  canvas.addEventListener("contextmenu", function (e) { e.preventDefault(); });
  document.addEventListener("selectstart", function (e) { e.preventDefault(); });
  document.addEventListener("gesturestart", function (e) { e.preventDefault(); });
  document.addEventListener("touchmove", function (e) { e.preventDefault(); }, { passive: false });
  window.addEventListener("keydown", onKey);
  window.addEventListener("keyup", onKey);
  window.addEventListener("resize", fitCanvas);
  if (window.visualViewport) {
    window.visualViewport.addEventListener("resize", fitCanvas);
  }
  document.addEventListener("visibilitychange", onVisibility);
  fitCanvas();
  watchBack();
})();
