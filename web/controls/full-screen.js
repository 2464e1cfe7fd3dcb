// The picture over the whole screen, for a projector: its window's client goes full screen
// through the browser (Element.requestFullscreen), and the picture is drawn as large as it fits
// in the screen's middle, each device pixel showing the picture pixel the program's own nearest
// neighbour scaling chooses (whole blocks where a whole factor fills the height), never smoothed.
// The pointer and the note keep working unchanged: they map through the canvas's box.

let fullScreenAsked = null; // the client asked to go full screen, until the browser answers

// The canvas whose client is now full screen, or null.
export function fullScreenPicture() {
  const shown = document.fullscreenElement;
  return shown ? shown.querySelector('canvas') : null;
}

// Asks the browser to go in or out of full screen as the model has it; refused(why) when the
// browser will not (no full screen here, or no user gesture).
export function syncFullScreen(canvas, control, refused) {
  const client = canvas.parentElement;
  const shown = document.fullscreenElement === client;
  if (control.fullScreen && !shown && fullScreenAsked !== client) {
    if (!client.requestFullscreen) {
      refused('this browser has no full screen');
      return;
    }
    fullScreenAsked = client;
    client.requestFullscreen({ navigationUI: 'hide' }).then(() => { fullScreenAsked = null; }, (error) => {
      fullScreenAsked = null;
      refused(error.message || String(error));
    });
  } else if (!control.fullScreen && shown) {
    document.exitFullscreen().catch(() => {});
  }
}

// As FitOnScreen and ScaleNearest (graphics/NearestScale) place and scale it.
function fitOnScreen(pictureWidth, pictureHeight, screenWidth, screenHeight) {
  let width = screenWidth, height = screenHeight;
  if (screenWidth * pictureHeight <= screenHeight * pictureWidth) {
    height = Math.max(1, Math.floor((screenWidth * pictureHeight) / pictureWidth));
  } else {
    width = Math.max(1, Math.floor((screenHeight * pictureWidth) / pictureHeight));
  }
  return { left: Math.floor((screenWidth - width) / 2), top: Math.floor((screenHeight - height) / 2), width, height };
}

const fullScreenImages = new WeakMap(); // canvas -> the ImageData it is put from

export function paintFullScreen(canvas, picture) {
  const client = canvas.parentElement;
  const ratio = window.devicePixelRatio || 1;
  const place = fitOnScreen(picture.width, picture.height, Math.round(client.clientWidth * ratio), Math.round(client.clientHeight * ratio));
  if (picture.width <= 0 || picture.height <= 0 || place.width <= 0) return;
  if (canvas.width !== place.width) canvas.width = place.width;
  if (canvas.height !== place.height) canvas.height = place.height;
  let image = fullScreenImages.get(canvas);
  if (!image || image.width !== place.width || image.height !== place.height) {
    image = new ImageData(place.width, place.height);
    fullScreenImages.set(canvas, image);
  }
  // Whole pixels at a time, as 32-bit words: the module's bytes are copied once into an aligned
  // buffer first.
  const source = new Uint32Array(new Uint8Array(picture.data).buffer);
  const target = new Uint32Array(image.data.buffer);
  const columns = new Int32Array(place.width);
  for (let x = 0; x < place.width; ++x) columns[x] = Math.floor((x * picture.width) / place.width);
  for (let y = 0; y < place.height; ++y) {
    const row = Math.floor((y * picture.height) / place.height) * picture.width;
    const out = y * place.width;
    for (let x = 0; x < place.width; ++x) target[out + x] = source[row + columns[x]];
  }
  canvas.getContext('2d', { willReadFrequently: true }).putImageData(image, 0, 0);
  Object.assign(canvas.style, {
    left: `${place.left / ratio}px`, top: `${place.top / ratio}px`,
    width: `${place.width / ratio}px`, height: `${place.height / ratio}px`,
  });
}
