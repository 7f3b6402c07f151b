// Where the session is kept across restarts. The access and refresh tokens
// live in the operating system's credential store behind three commands of the
// desktop program (credential_store_get {key} -> text or null,
// credential_store_set {key, value}, credential_store_delete {key}); they never
// touch local storage, logs or the console. Without the desktop program the
// same commands are answered from this page's memory only. The tenant id and
// the employee copy are plain local-storage entries.
import { invoke, registerBrowserCommand } from "../native/bridge";

export const ACCESS_TOKEN_KEY = "corvane_access_token";
export const REFRESH_TOKEN_KEY = "corvane_refresh_token";
export const TENANT_KEY = "corvane_tenant_id";
export const EMPLOYEE_KEY = "corvane_employee";

// The browser stand-in: memory only, gone with the page.
const memoryVault = new Map<string, string>();
const keyOf = (args: Record<string, unknown>) => (typeof args.key === "string" ? args.key : "");
registerBrowserCommand("credential_store_get", (args) => memoryVault.get(keyOf(args)) ?? null);
registerBrowserCommand("credential_store_set", (args) => {
  if (typeof args.value === "string") memoryVault.set(keyOf(args), args.value);
  return null;
});
registerBrowserCommand("credential_store_delete", (args) => {
  memoryVault.delete(keyOf(args));
  return null;
});

async function readSecret(key: string): Promise<string | null> {
  try {
    const value = await invoke<unknown>("credential_store_get", { key });
    return typeof value === "string" && value !== "" ? value : null;
  } catch {
    console.warn("[auth] the credential store could not be read");
    return null;
  }
}

export async function keepTokens(accessToken: string, refreshToken: string): Promise<void> {
  const results = await Promise.allSettled([
    invoke("credential_store_set", { key: ACCESS_TOKEN_KEY, value: accessToken }),
    invoke("credential_store_set", { key: REFRESH_TOKEN_KEY, value: refreshToken }),
  ]);
  if (results.some((r) => r.status === "rejected")) {
    console.warn("[auth] the session tokens could not be kept for the next start");
  }
}

export async function forgetTokens(): Promise<void> {
  await Promise.allSettled([
    invoke("credential_store_delete", { key: ACCESS_TOKEN_KEY }),
    invoke("credential_store_delete", { key: REFRESH_TOKEN_KEY }),
  ]);
}

function storage(): Storage | null {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}

export function keepLocal(key: string, value: string): void {
  try {
    storage()?.setItem(key, value);
  } catch {
    // A full or refused storage only costs the restore at the next start.
  }
}

export function readLocal(key: string): string | null {
  try {
    return storage()?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

export function forgetLocal(key: string): void {
  try {
    storage()?.removeItem(key);
  } catch {
    // Nothing to do: the entry is unreachable either way.
  }
}

export type KeptSession = {
  accessToken: string;
  refreshToken: string;
  tenantId: string;
  employeeJson: string;
};

// Only a complete session counts; anything less means starting signed out.
export async function readKeptSession(): Promise<KeptSession | null> {
  const tenantId = readLocal(TENANT_KEY);
  const employeeJson = readLocal(EMPLOYEE_KEY);
  if (!tenantId || !employeeJson) return null;
  const [accessToken, refreshToken] = await Promise.all([readSecret(ACCESS_TOKEN_KEY), readSecret(REFRESH_TOKEN_KEY)]);
  if (!accessToken || !refreshToken) return null;
  return { accessToken, refreshToken, tenantId, employeeJson };
}
