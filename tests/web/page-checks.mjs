// What the page's tests share besides the site: their checks and verdict, the native export's PNG
// decoded (8-bit RGB or RGBA, not interlaced), and the page's policy violations made console
// errors.
import { rmSync } from 'node:fs';
import { inflateSync } from 'node:zlib';

// Each check printed as it passes or fails; a test that throws counts as a failure; finish()
// prints the verdict and ends the process with its status; closeAndFinish(...opened) first closes
// what the test opened (browsers, servers, and scratch folders by their paths).
export function checks(noun) {
  let failures = 0;
  const finish = () => {
    console.log(failures === 0 ? `all ${noun} checks passed` : `${failures} ${noun} check(s) failed`);
    process.exit(failures === 0 ? 0 : 1);
  };
  return {
    check(ok, what) {
      console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
      if (!ok) failures += 1;
    },
    crashed(error) {
      console.log(`FAIL ${error.stack || error}`);
      failures += 1;
    },
    finish,
    async closeAndFinish(...opened) {
      for (const thing of opened) {
        if (typeof thing === 'string') rmSync(thing, { recursive: true, force: true });
        else await thing.close();
      }
      finish();
    },
  };
}

export function decodePng(bytes) {
  let pos = 8;
  let width = 0;
  let height = 0;
  let channels = 3;
  const data = [];
  while (pos < bytes.length) {
    const length = bytes.readUInt32BE(pos);
    const type = bytes.toString('latin1', pos + 4, pos + 8);
    const body = bytes.subarray(pos + 8, pos + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || (body[9] !== 2 && body[9] !== 6) || body[12] !== 0) throw new Error('not 8-bit RGB(A)');
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    pos += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  const rgb = pixels;
  for (let y = 0; y < height; y += 1) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x += 1) {
      const a = x >= channels ? rgb[y * stride + x - channels] : 0;
      const b = y > 0 ? rgb[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? rgb[(y - 1) * stride + x - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = a;
      else if (filter === 2) predicted = b;
      else if (filter === 3) predicted = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      rgb[y * stride + x] = (line[x] + predicted) & 0xff;
    }
  }
  if (channels === 3) return { width, height, rgb: pixels };
  const only = Buffer.alloc(width * height * 3); // alpha dropped
  for (let i = 0, j = 0; j < only.length; i += 4, j += 3) pixels.copy(only, j, i, i + 3);
  return { width, height, rgb: only };
}

// Runs in the page before its own scripts: a blocked script, style or fetch shows as an error.
export function reportPolicyViolations() {
  document.addEventListener('securitypolicyviolation', (event) => {
    console.error(`content security policy: ${event.violatedDirective} blocked ${event.blockedURI || 'inline'}`);
  });
}
