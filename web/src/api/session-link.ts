// What the service client needs of the session, without importing the
// session store (which itself sends its requests through the client). The
// store connects itself here when it loads; until then every request goes out
// as from a signed-out page. Read at the moment each request is built, so a
// token that changes between requests is picked up at once.

export type RefreshOutcome = "ok" | "rejected" | "unreachable";

export type SessionSnapshot = {
  accessToken: string | null;
  refreshToken: string | null;
  tenantId: string | null;
  isAuthenticated: boolean;
};

export type SessionLink = {
  snapshot(): SessionSnapshot;
  refreshTokens(): Promise<RefreshOutcome>;
  clearAuth(): void;
};

const signedOut: SessionLink = {
  snapshot: () => ({ accessToken: null, refreshToken: null, tenantId: null, isAuthenticated: false }),
  refreshTokens: async () => "rejected",
  clearAuth: () => undefined,
};

let link: SessionLink = signedOut;

export function connectSession(next: SessionLink): void {
  link = next;
}

export function session(): SessionLink {
  return link;
}
