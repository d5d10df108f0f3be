// Draws the page's icons with the game's own icon painter (built for node by scripts/build-web)
// and writes them as PNG files: the manifest's sizes, the home-screen tiles and the favicon.
"use strict";

const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

const usage = `Usage: node scripts/web-icons.js PAINTER OUTDIR
Paints the game's icon with PAINTER (build/web-cmake/threehands-icons.js) into OUTDIR:
icon-N.png for the manifest, apple-touch-icon-N.png (opaque, on the table's green) and
favicon-N.png.`;

// What phones and browsers ask for: the manifest's icons, the home-screen tiles, the tab's icon.
const manifestSizes = [48, 72, 96, 128, 144, 192, 256, 384, 512];
const tileSizes = [120, 152, 167, 180];
const faviconSizes = [16, 32];
// The tile's ground: the table's felt, which the manifest names as the theme colour too.
const tileGround = [0x0e, 0x4a, 0x33];

const crcTable = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; ++n) {
    let c = n;
    for (let k = 0; k < 8; ++k) {
      c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    }
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) {
    c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  }
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, "ascii");
  const tail = Buffer.alloc(4);
  tail.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, tail]);
}

// 8-bit RGBA, no interlace; every row filtered with "none" (the art is flat enough).
function png(side, rgba) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(side, 0);
  header.writeUInt32BE(side, 4);
  header.set([8, 6, 0, 0, 0], 8);
  const rows = Buffer.alloc(side * (side * 4 + 1));
  for (let y = 0; y < side; ++y) {
    rows[y * (side * 4 + 1)] = 0;
    rgba.copy(rows, y * (side * 4 + 1) + 1, y * side * 4, (y + 1) * side * 4);
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("IDAT", zlib.deflateSync(rows, { level: 9 })),
    chunk("IEND", Buffer.alloc(0)),
  ]);
}

function onGround(rgba) {
  const out = Buffer.from(rgba);
  for (let i = 0; i < out.length; i += 4) {
    const a = out[i + 3] / 255;
    for (let c = 0; c < 3; ++c) {
      out[i + c] = Math.round(out[i + c] * a + tileGround[c] * (1 - a));
    }
    out[i + 3] = 255;
  }
  return out;
}

async function main() {
  const [painterFile, outDir] = process.argv.slice(2);
  if (painterFile === "--help") {
    console.log(usage);
    return;
  }
  if (!painterFile || !outDir || process.argv.length !== 4) {
    throw new Error("web-icons: needs PAINTER and OUTDIR (see --help)");
  }
  // The wasm is handed over read: node's own fetch does not take a file path.
  const wasmBinary = fs.readFileSync(painterFile.replace(/\.js$/, ".wasm"));
  const painter = await require(path.resolve(painterFile))({ wasmBinary });
  const paint = (side) => {
    const at = painter._th_icon_paint(side);
    if (at === 0) {
      throw new Error(`web-icons: the painter refused size ${side}`);
    }
    return Buffer.from(painter.HEAPU8.subarray(at, at + side * side * 4));
  };
  fs.mkdirSync(outDir, { recursive: true });
  for (const side of manifestSizes) {
    fs.writeFileSync(path.join(outDir, `icon-${side}.png`), png(side, paint(side)));
  }
  for (const side of tileSizes) {
    fs.writeFileSync(path.join(outDir, `apple-touch-icon-${side}.png`), png(side, onGround(paint(side))));
  }
  for (const side of faviconSizes) {
    fs.writeFileSync(path.join(outDir, `favicon-${side}.png`), png(side, paint(side)));
  }
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
