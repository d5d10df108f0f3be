// The page's side of the game: faces, canvas size, touch and keys, audio, visibility, status.
"use strict";

(function () {
  const canvas = document.getElementById("game");
  const notice = document.getElementById("notice");
  const family = '"DejaVu Sans", "DejaVu Sans Full"';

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

  function showNotice(text) {
    notice.textContent = text;
    notice.classList.remove("hidden");
  }

  // The loading bar: the wasm's bytes as they arrive, then the game's start-up, then gone with
  // the menu's first frame. Every step is kept for the page's tests.
  const wasmBytes = Number("@WASM_BYTES@") || 0;
  const loading = document.getElementById("loading");
  const bar = document.getElementById("bar");
  const fill = document.getElementById("fill");
  const stage = document.getElementById("stage");
  const progress = {
    fraction: 0,
    steps: [],
    // Downloading is most of the wait on a phone's network, starting the rest; the faces come
    // alongside the wasm and move nothing on their own.
    share: { download: 0.8, faces: 0, compiled: 0.85, started: 0.9, menu: 1 },
    step: function (what, done) {
      const base = what === "download" ? 0 : this.share[what];
      const next = what === "download" ? this.share.download * done : base;
      this.fraction = Math.max(this.fraction, Math.min(1, next));
      this.steps.push({ what: what, fraction: this.fraction });
      fill.style.width = (this.fraction * 100).toFixed(1) + "%";
      bar.setAttribute("aria-valuenow", String(Math.round(this.fraction * 100)));
      stage.textContent = this.fraction < this.share.download ? "Loading…" : "Starting…";
    },
  };

  // The wasm, fetched as soon as the page runs, counted as it comes and compiled while it
  // comes (the browser compiles a streamed module on its own threads).
  function compileWasm(response) {
    if (!response.ok) {
      throw new Error("the server answered " + response.status);
    }
    const streams = response.body && window.TransformStream && WebAssembly.compileStreaming;
    if (!streams || wasmBytes <= 0) {
      return response.arrayBuffer().then(function (bytes) {
        progress.step("download", 1);
        return WebAssembly.compile(bytes);
      });
    }
    let got = 0;
    const counted = response.body.pipeThrough(new TransformStream({
      transform: function (chunk, controller) {
        got += chunk.length;
        progress.step("download", Math.min(1, got / wasmBytes));
        controller.enqueue(chunk);
      },
    }));
    return WebAssembly.compileStreaming(
      new Response(counted, { headers: { "Content-Type": "application/wasm" } }));
  }
  function fetchWasm() {
    return fetch("threehands.wasm").then(compileWasm);
  }
  const wasmReady = fetchWasm();
  function downloadFailed(error) {
    if (error instanceof WebAssembly.CompileError) {
      return;  // the bytes came but are no game: said as a start that failed
    }
    showNotice("The game could not be downloaded (" + (error && error.message || error) +
               "): check the connection and reload the page");
    page.errors.push("download: " + String(error));
  }
  wasmReady.catch(downloadFailed);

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
  // The small faces always; a whole face too when what the player has saved (their name) holds a
  // letter outside the small ones, so that the canvas never letters it with a stand-in.
  function savedText() {
    try {
      let text = "";
      for (let i = 0; i < localStorage.length; ++i) {
        const key = localStorage.key(i);
        if (key && key.startsWith("threehands")) {
          text += localStorage.getItem(key) || "";
        }
      }
      return text;
    } catch (e) {
      return "";
    }
  }
  // The small faces' characters, as page.css gives them to the browser.
  function smallRanges() {
    const ranges = [];
    document.fonts.forEach(function (face) {
      if (face.family.replace(/"/g, "") === "DejaVu Sans" && ranges.length === 0) {
        for (const part of face.unicodeRange.split(",")) {
          const found = /U\+([0-9A-F]+)(?:-([0-9A-F]+))?/i.exec(part.trim());
          if (found) {
            ranges.push([parseInt(found[1], 16), parseInt(found[2] || found[1], 16)]);
          }
        }
      }
    });
    return ranges;
  }
  function beyondSmall(text) {
    const ranges = smallRanges();
    for (const ch of text) {
      const code = ch.codePointAt(0);
      if (code >= 0x20 && !ranges.some(function (r) { return code >= r[0] && code <= r[1]; })) {
        return true;
      }
    }
    return false;
  }
  const wholeFaces = { loaded: false };
  function loadFaces(text) {
    const loads = [
      document.fonts.load('16px "DejaVu Sans"'),
      document.fonts.load('bold 16px "DejaVu Sans"'),
    ];
    if (!wholeFaces.loaded && beyondSmall(text)) {
      loads.push(document.fonts.load('16px "DejaVu Sans Full"'),
                 document.fonts.load('bold 16px "DejaVu Sans Full"'));
      wholeFaces.loaded = true;
    }
    return Promise.all(loads);
  }
  const fontsReady = loadFaces(" " + savedText()).catch(function () {
    showNotice("The game's font did not load; the text may look different");
  }).then(function () {
    faces[0] = makeFace(false);
    faces[1] = makeFace(true);
    progress.step("faces", 0);
  });

  // The canvas covers the game's 16:9 and no more: the bars beside it are the page's own black,
  // not pixels the canvas keeps and hands over with every frame. Its drawing buffer has the
  // screen's own pixels, but never finer than the game's 1920×1080.
  function fitCanvas() {
    const view = document.documentElement;
    const cssWidth = Math.max(1, Math.min(view.clientWidth, view.clientHeight * 16 / 9));
    const cssHeight = Math.max(1, Math.min(view.clientHeight, view.clientWidth * 9 / 16));
    canvas.style.width = cssWidth + "px";
    canvas.style.height = cssHeight + "px";
    canvas.style.left = (view.clientWidth - cssWidth) / 2 + "px";
    canvas.style.top = (view.clientHeight - cssHeight) / 2 + "px";
    const ratio = window.devicePixelRatio || 1;
    let width = Math.max(1, Math.round(cssWidth * ratio));
    let height = Math.max(1, Math.round(cssHeight * ratio));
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
      Module._th_page_resize(width, height, width / cssWidth);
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
      Module._th_page_pointer(event.pointerType === "mouse" ? 0 : 4, x, y);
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
  let typing = Promise.resolve();
  function sendKey(key, shift) {
    const send = function (kind, text, code) {
      Module.ccall("th_page_key", null, ["number", "string", "number"], [kind, text, code]);
    };
    if (key === "Enter") {
      send(1, "", 0);
    } else if (key === "Backspace") {
      send(2, "", 0);
    } else {
      if ([...key].length === 1) {
        send(0, key, 0);
      }
      const code = key === "Tab" && shift ? 17 : keyCodes[key];
      if (code) {
        send(3, "", code);
      }
    }
  }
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
    const key = event.key;
    const shift = event.shiftKey;
    // Keys reach the game in the order typed, each letter once its face is there.
    typing = typing.then(function () {
      return [...key].length === 1 ? loadFaces(key).catch(function () {}) : null;
    }).then(function () {
      sendKey(key, shift);
    });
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

  function toCss(found) {
    const box = canvas.getBoundingClientRect();
    const across = box.width / canvas.width;
    const down = box.height / canvas.height;
    found.cssX = box.left + found.x * across;
    found.cssY = box.top + found.y * down;
    if (found.w !== undefined) {
      found.cssWidth = found.w * across;
      found.cssHeight = found.h * down;
    }
    if (found.drawnW !== undefined) {
      found.cssDrawnWidth = found.drawnW * across;
      found.cssDrawnHeight = found.drawnH * down;
    }
    return found;
  }

  // What the page and its tests can ask: the game's status and where a control is on screen.
  const page = {
    errors: [],
    firstMenuMs: null,
    progress: progress,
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
      return found.found ? toCss(found) : found;
    },
    // Every control a tap would work now, with the CSS size of the part a finger reaches.
    targets: function () {
      if (!Module.calledRun) {
        return [];
      }
      return JSON.parse(Module.UTF8ToString(Module._th_page_targets())).map(toCss);
    },
  };
  window.threehands = page;

  // Waits, frame by frame, for the menu's first drawn frame: the loading note goes, the time
  // since the page began is kept.
  function watchFirstMenu() {
    const s = page.status();
    if (s.started && s.draws > 0 && s.screen === "Menu") {
      page.firstMenuMs = performance.now();
      progress.step("menu", 1);
      loading.classList.add("hidden");
      keepOffline();
      prepareSound();
      return;
    }
    requestAnimationFrame(watchFirstMenu);
  }

  // The sound cues are made while the page has nothing else to do once the menu shows: no
  // sound can be heard before the first touch, so the start does not wait for them.
  function prepareSound() {
    const later = window.requestIdleCallback || function (work) { return setTimeout(work, 50); };
    later(function () {
      if (audio.prepare && audio.prepare()) {
        prepareSound();
      }
    });
  }

  // Once the game shows, its files are kept for the next start without a connection. A service
  // worker needs a secure page (https, or this machine's own address).
  function keepOffline() {
    if (!("serviceWorker" in navigator) || !window.isSecureContext) {
      return;
    }
    navigator.serviceWorker.register("sw.js").then(function (registration) {
      // A start asks whether a new build is served; its worker then takes over for the next.
      return registration.active ? registration.update() : null;
    }).catch(function (error) {
      console.warn("The game cannot be kept for offline play: " + error.message);
    });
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
    instantiateWasm: function (imports, receive) {
      wasmReady.then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) {
          progress.step("compiled", 0);
          receive(instance, module);
        });
      }).catch(function (error) {
        if (!page.errors.some(function (e) { return e.startsWith("download: "); })) {
          showNotice("The game could not start: " + error.message);
          page.errors.push(String(error));
        }
      });
      return {};
    },
    onRuntimeInitialized: function () {
      progress.step("started", 0);
      fitCanvas();
      requestAnimationFrame(watchFirstMenu);
    },
    onAbort: function (what) {
      showNotice("The game stopped: " + what);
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
  // The drawing context is made now, with the very attributes the game asks for when it starts
  // (BrowserBackend::run finds it made): its setting up is done while the wasm downloads and
  // compiles rather than after. Without WebGL the game says so when it asks.
  try {
    canvas.getContext("webgl", {
      alpha: false, depth: false, stencil: false, antialias: false, premultipliedAlpha: false,
      preserveDrawingBuffer: true,
    });
  } catch (e) {
    // Said by the game when it starts.
  }
  watchBack();
})();
