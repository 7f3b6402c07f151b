// The boot page's splash (`#app-splash`) fades out once the application has
// mounted, and leaves the page when the fade is over. Its ring shows only
// SPLASH_RING_DELAY_MS into the page (index.html): a start quicker than that
// shows the page's background and then its content, which takes the
// splash's place at once, with no ring flashing by and no fade to wait for
// (at 220 ms, the fade kept most of the login form's text from standing out
// for some 70 ms).

export const SPLASH_ID = "app-splash";
export const SPLASH_REMOVE_MS = 240;
export const SPLASH_RING_DELAY_MS = 400;

export function dismissSplash(doc: Document = document, pageTimeMs: number = performance.now()): () => void {
  const splash = doc.getElementById(SPLASH_ID);
  if (!splash) return () => undefined;
  // Counted from the page's start, a little before the ring's own delay
  // starts: a splash gone at once never showed its ring.
  if (pageTimeMs < SPLASH_RING_DELAY_MS) {
    splash.remove();
    return () => undefined;
  }
  splash.style.opacity = "0";
  const timer = setTimeout(() => splash.remove(), SPLASH_REMOVE_MS);
  return () => clearTimeout(timer);
}
