// The service's reply forms: `{ data }` for every answer, `{ data: { data,
// meta } }` for one page of a list, and `{ message, code? }` with the status
// for every refusal. Also the redaction of what the request log keeps, and
// the list filters every listing answers with.

import { idText } from "./records.mjs";

/** @typedef {import("express").Response} Response */
/** @typedef {import("./records.mjs").Row} Row */

/** @param {Response} res @param {unknown} data @param {number} [status] */
export function ok(res, data, status = 200) {
  res.status(status).json({ data });
}

/** @param {Response} res @param {number} status @param {string} message @param {string} [code] */
export function refuse(res, status, message, code) {
  res.status(status).json(code ? { message, code } : { message });
}

/**
 * One page of a list, from the `page` and `limit` query parameters (limit at
 * most 100, 50 when absent).
 * @param {Record<string, any>[]} rows
 * @param {Record<string, unknown>} query
 */
export function page(rows, query) {
  const limit = Math.min(100, Math.max(1, Number(query.limit) || 50));
  const pageNumber = Math.max(1, Number(query.page) || 1);
  const total = rows.length;
  const totalPages = Math.max(1, Math.ceil(total / limit));
  return {
    data: rows.slice((pageNumber - 1) * limit, pageNumber * limit),
    meta: {
      total,
      page: pageNumber,
      limit,
      totalPages,
      hasNextPage: pageNumber < totalPages,
      hasPrevPage: pageNumber > 1,
    },
  };
}

const SECRET_FIELDS = new Set(["password", "refreshToken", "refresh_token", "accessToken", "code", "backup_code"]);

/** @param {unknown} body @returns {unknown} */
export function redactBody(body) {
  if (Array.isArray(body)) return body.map(redactBody);
  if (body === null || typeof body !== "object") return body;
  return Object.fromEntries(
    Object.entries(body).map(([key, value]) => [key, SECRET_FIELDS.has(key) ? "[redacted]" : redactBody(value)]),
  );
}

const LIST_CONTROLS = new Set(["page", "limit", "search", "date_from", "date_to", "active"]);

/**
 * List filters: each query parameter that names a field compares as text;
 * `date_from`/`date_to` bound the `date` field by its first ten characters;
 * `active=true` keeps active records; `search` looks into names and titles.
 * @param {Row[]} rows @param {Record<string, unknown>} query
 */
export function filtered(rows, query) {
  return rows.filter((row) => {
    for (const [key, raw] of Object.entries(query)) {
      const value = String(raw);
      if (LIST_CONTROLS.has(key)) continue;
      if (key in row && idText(row[key]) !== value) return false;
    }
    const date = typeof row.date === "string" ? row.date.slice(0, 10) : null;
    if (date && typeof query.date_from === "string" && date < query.date_from.slice(0, 10)) return false;
    if (date && typeof query.date_to === "string" && date > query.date_to.slice(0, 10)) return false;
    if (query.active === "true" && row.is_active === false) return false;
    if (typeof query.search === "string" && query.search !== "") {
      const text = `${row.name ?? ""} ${row.title ?? ""} ${row.email ?? ""}`.toLowerCase();
      if (!text.includes(query.search.toLowerCase())) return false;
    }
    return true;
  });
}
