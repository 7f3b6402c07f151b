// What a request body may carry. POST and PATCH bodies lose the fields the
// service owns (identity, audit stamps, version), top-level only, and have their
// colour fields snapped; PUT bodies go as the caller gives them. Pure.
import { snapColorFields } from "../lib/palette";

export const SERVER_OWNED_FIELDS = [
  "_id",
  "id",
  "created_at",
  "updated_at",
  "created_by",
  "createdAt",
  "updatedAt",
  "createdBy",
  "__v",
  "_resource",
] as const;

const SERVER_OWNED = new Set<string>(SERVER_OWNED_FIELDS);

function stripRecord(value: unknown): unknown {
  if (value === null || typeof value !== "object" || Array.isArray(value)) return value;
  return Object.fromEntries(Object.entries(value).filter(([key]) => !SERVER_OWNED.has(key)));
}

export function stripServerOwnedFields(body: unknown): unknown {
  return Array.isArray(body) ? body.map(stripRecord) : stripRecord(body);
}

export function prepareBody(method: string, body: unknown): unknown {
  if (method !== "POST" && method !== "PATCH") return body;
  return snapColorFields(stripServerOwnedFields(body));
}
