import { apiClient } from "../client";

// Fire and forget: the team and organisation pages report their figures.
export function postDebugFlow(surface: string, fields: Record<string, unknown>): void {
  apiClient.post<unknown>("/debug/flow", { ...fields, surface }).catch(() => undefined);
}
