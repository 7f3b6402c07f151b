// Build settings of the front end, read in one place. `VITE_CORVANE_API_URL`
// is the service's origin (the REST interface lives under /api/v1 of it and
// the realtime channel on it); `VITE_CORVANE_RELEASE_URL` is the host of the
// update and change-log feeds. Without settings the build talks to the local
// service double, so the program can be tried as it is.

const env = import.meta.env as Record<string, string | undefined>;

export const DEFAULT_SERVICE_ORIGIN = "http://localhost:3000";
export const DEFAULT_RELEASE_ORIGIN = "https://releases.corvane.example";

export function trimTrailingSlashes(url: string): string {
  return url.trim().replace(/\/+$/, "");
}

function setting(name: string, fallback: string): string {
  const value = env[name];
  return trimTrailingSlashes(value && value.trim() !== "" ? value : fallback);
}

export const SERVICE_ORIGIN = setting("VITE_CORVANE_API_URL", DEFAULT_SERVICE_ORIGIN);
export const RELEASE_ORIGIN = setting("VITE_CORVANE_RELEASE_URL", DEFAULT_RELEASE_ORIGIN);

// Where the payment provider shows a connected account; the account id follows.
export const PAYMENT_DASHBOARD_ORIGIN = setting("VITE_CORVANE_PAYMENT_DASHBOARD_URL", "https://dashboard.stripe.com/connect/accounts");
