// A signed-in session for tests whose requests go through the fake HTTP
// layer: fixed tokens, and a refresh that never succeeds so a test sees a
// refused request rather than a silent retry.
import { connectSession } from "../api/session-link";

export function connectTestSession() {
  connectSession({
    snapshot: () => ({ accessToken: "acc", refreshToken: "ref", tenantId: "t1", isAuthenticated: true }),
    refreshTokens: async () => "rejected",
    clearAuth: () => undefined,
  });
}
