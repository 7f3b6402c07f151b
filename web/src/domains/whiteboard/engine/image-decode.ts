// A picture's address to an image the canvas can draw, through the browser's
// own loader; fails when the picture cannot be read.
export function defaultDecode(url: string): Promise<CanvasImageSource> {
  return new Promise((resolve, reject) => {
    const img = new Image();
    img.onload = () => resolve(img);
    img.onerror = () => reject(new Error("image failed to load"));
    img.src = url;
  });
}
