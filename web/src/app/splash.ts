// The boot page's splash (`#app-splash`) fades out once the application has
// mounted, and leaves the page when the fade is over.

export const SPLASH_ID = "app-splash";
export const SPLASH_REMOVE_MS = 240;

export function dismissSplash(doc: Document = document): () => void {
  const splash = doc.getElementById(SPLASH_ID);
  if (!splash) return () => undefined;
  splash.style.opacity = "0";
  const timer = setTimeout(() => splash.remove(), SPLASH_REMOVE_MS);
  return () => clearTimeout(timer);
}
