// What the demo data's modules share: a row's identifier (a `{ $oid }` object
// reads as its text), new identifiers, and the dates the demo is laid out on.
import { randomBytes } from "node:crypto";

/** @typedef {Record<string, any>} Row */

/** @param {unknown} value */
export function idText(value) {
  if (value && typeof value === "object" && "$oid" in value) return String(/** @type {{ $oid: unknown }} */ (value).$oid);
  return value == null ? "" : String(value);
}

/** @param {Row} row */
export const rowId = (row) => idText(row._id ?? row.id);

/** @param {string} prefix */
export function newId(prefix) {
  return `${prefix.replace(/[^a-z]/gi, "").slice(0, 6)}-${randomBytes(6).toString("hex")}`;
}

/** @param {Date} now */
export function isoDate(now) {
  return now.toISOString().slice(0, 10);
}

/** @param {Date} now @param {number} days */
export function isoDateAfter(now, days) {
  return isoDate(new Date(now.getTime() + days * 86_400_000));
}
