// Fire and forget: the team and organisation pages report their figures.
import { apiClient } from "../client";

export function postDebugFlow(surface: string, fields: Record<string, unknown>): void {
  apiClient.post<unknown>("/debug/flow", { ...fields, surface }).catch(() => undefined);
}
