// The files the service keeps for a project, as the project files tab uses
// them. The customer portal (a client project) holds a brief only the team
// sees, a logo picture, a CSV of hours, a file its client uploaded from the
// portal, specifications under /Specs/API (recorded without a record for
// /Specs), an empty /Contracts folder and a file in a folder the service has
// no record of. Uploads are multipart (`file`, `folder_path`); a folder
// downloads as a real zip archive of its subtree (stored, not compressed).
import { deflateSync } from "node:zlib";

import express from "express";

import { idText, newId, rowId } from "../records.mjs";
import { ok, page, refuse } from "../replies.mjs";

/** @typedef {import("../area.mjs").Row} Row */

const FILES = "project-files";
const FOLDERS = "project-folders";
const PORTAL = "proj-portal";

const text = (/** @type {string} */ s) => Buffer.from(s, "utf8").toString("base64");

const HOURS_CSV = "person,role,hours\nElena Marinova,Designer,40\nGeorgi Ivanov,Developer,120\n\"Ivanova, Ana\",\"Tester \"\"QA\"\"\",\n";
const API_YAML = "openapi: 3.0.0\ninfo:\n  title: Shipments\n  version: 1.0.0\npaths:\n  /shipments:\n    get:\n      summary: List shipments\n";
const NOTES_MD = "# Kick-off notes\n\n- Portal goes live in two phases\n- Claims form after the shipment API\n";

/**
 * @param {string} id @param {string} name @param {string} folder @param {string} mime @param {string} content base64
 * @param {string} at @param {string} by @param {Partial<Row>} [more]
 */
function file(id, name, folder, mime, content, at, by, more = {}) {
  return {
    _id: id,
    project_id: PORTAL,
    filename: `${id}-${name}`,
    original_name: name,
    mime_type: mime,
    size: Buffer.from(content, "base64").length,
    folder_path: folder,
    uploaded_at: at,
    uploaded_by_name: by,
    content,
    ...more,
  };
}

/** @param {unknown} path */
function normalize(path) {
  const text = idText(path).trim();
  if (text === "" || text === "/") return "/";
  return text.startsWith("/") ? text.replace(/\/+$/, "") : `/${text.replace(/\/+$/, "")}`;
}

/** @param {string} path @param {string} folder */
const atOrInside = (path, folder) => folder === "/" || path === folder || path.startsWith(`${folder}/`);

/** @param {Row} row */
function shown(row) {
  const { content: _content, project_id: _project, ...rest } = row;
  return rest;
}

// ------------------------------------------------------------------ zip

const CRC_TABLE = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; n += 1) {
    let c = n;
    for (let k = 0; k < 8; k += 1) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

/** @param {Buffer} bytes */
function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = (CRC_TABLE[(c ^ byte) & 0xff] ?? 0) ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

// A small picture: 48×32 pixels in the studio's sage green with a lighter
// band, as PNG.
function logoPng() {
  const width = 48;
  const height = 32;
  const raw = Buffer.alloc((width * 3 + 1) * height);
  for (let y = 0; y < height; y += 1) {
    const line = y * (width * 3 + 1);
    for (let x = 0; x < width; x += 1) {
      const light = y >= 12 && y < 20;
      raw.set(light ? [0xd9, 0xe8, 0xd5] : [0x6b, 0x9a, 0x6e], line + 1 + x * 3);
    }
  }
  const chunk = (/** @type {string} */ type, /** @type {Buffer} */ data) => {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(data.length, 0);
    head.write(type, 4, "ascii");
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
    return Buffer.concat([head, data, crc]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 2, 0, 0, 0], 8);
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk("IHDR", header),
    chunk("IDAT", deflateSync(raw)),
    chunk("IEND", Buffer.alloc(0)),
  ]).toString("base64");
}

/** A zip archive of stored entries. @param {{ name: string; bytes: Buffer }[]} entries */
export function zipArchive(entries) {
  /** @type {Buffer[]} */
  const parts = [];
  /** @type {Buffer[]} */
  const central = [];
  let offset = 0;
  for (const { name, bytes } of entries) {
    const nameBytes = Buffer.from(name, "utf8");
    const crc = crc32(bytes);
    const local = Buffer.alloc(30);
    local.writeUInt32LE(0x04034b50, 0);
    local.writeUInt16LE(20, 4);
    local.writeUInt16LE(0x0800, 6);
    local.writeUInt32LE(crc, 14);
    local.writeUInt32LE(bytes.length, 18);
    local.writeUInt32LE(bytes.length, 22);
    local.writeUInt16LE(nameBytes.length, 26);
    parts.push(local, nameBytes, bytes);
    const entry = Buffer.alloc(46);
    entry.writeUInt32LE(0x02014b50, 0);
    entry.writeUInt16LE(20, 4);
    entry.writeUInt16LE(20, 6);
    entry.writeUInt16LE(0x0800, 8);
    entry.writeUInt32LE(crc, 16);
    entry.writeUInt32LE(bytes.length, 20);
    entry.writeUInt32LE(bytes.length, 24);
    entry.writeUInt16LE(nameBytes.length, 28);
    entry.writeUInt32LE(offset, 42);
    central.push(entry, nameBytes);
    offset += local.length + nameBytes.length + bytes.length;
  }
  const centralBytes = Buffer.concat(central);
  const end = Buffer.alloc(22);
  end.writeUInt32LE(0x06054b50, 0);
  end.writeUInt16LE(entries.length, 8);
  end.writeUInt16LE(entries.length, 10);
  end.writeUInt32LE(centralBytes.length, 12);
  end.writeUInt32LE(offset, 16);
  return Buffer.concat([...parts, centralBytes, end]);
}

// ------------------------------------------------------------ multipart

/** @param {string} name */
function decodedName(name) {
  try {
    return decodeURIComponent(name);
  } catch {
    return name;
  }
}

/**
 * The parts of a multipart/form-data body.
 * @param {Buffer} body @param {string} contentType
 * @returns {{ name: string; fileName: string | null; type: string | null; bytes: Buffer }[]}
 */
function multipartParts(body, contentType) {
  const boundary = /boundary=(?:"([^"]+)"|([^;]+))/.exec(contentType);
  if (!boundary) return [];
  const marker = Buffer.from(`--${boundary[1] ?? boundary[2]}`);
  const out = [];
  let at = body.indexOf(marker);
  while (at >= 0) {
    const start = at + marker.length;
    if (body.subarray(start, start + 2).toString() === "--") break;
    const next = body.indexOf(marker, start);
    if (next < 0) break;
    const part = body.subarray(start + 2, next - 2);
    const split = part.indexOf("\r\n\r\n");
    const head = part.subarray(0, split).toString("utf8");
    const name = /name="([^"]*)"/.exec(head)?.[1] ?? "";
    const fileName = /filename="([^"]*)"/.exec(head)?.[1] ?? null;
    const type = /content-type:\s*([^\r\n]+)/i.exec(head)?.[1] ?? null;
    out.push({ name, fileName: fileName === null ? null : decodedName(fileName), type, bytes: part.subarray(split + 4) });
    at = next;
  }
  return out;
}

/** @type {import("../area.mjs").Area} */
export const projectFilesArea = {
  demo(now) {
    const ago = (/** @type {number} */ days) => new Date(now.getTime() - days * 86_400_000).toISOString();
    return {
      [FILES]: [
        file("pf-brief", "Project brief.pdf", "/", "application/pdf", text("%PDF-1.4\n% brief\n"), ago(20), "Elena Marinova", { client_visible: false }),
        file("pf-logo", "northwind-logo.png", "/", "image/png", logoPng(), ago(12), "Georgi Ivanov"),
        file("pf-hours", "hours.csv", "/", "text/csv", text(HOURS_CSV), ago(3), "Elena Marinova"),
        file("pf-claims", "claims-sample.txt", "/", "text/plain", text("Claim 1001: parcel arrived damaged.\n"), ago(2), "Portal User"),
        file("pf-api", "shipments.yaml", "/Specs/API", "application/x-yaml", text(API_YAML), ago(6), "Georgi Ivanov"),
        file("pf-notes", "kick-off.md", "/Specs", "text/markdown", text(NOTES_MD), ago(9), " Ana Petrova "),
        file("pf-old", "old-export.txt", "/Archive 2025", "text/plain", text("old\n"), ago(40), "Unknown"),
      ],
      [FOLDERS]: [
        { _id: "pfo-api", project_id: PORTAL, folder_path: "/Specs/API", modified_at: ago(6), modified_by_name: "Georgi Ivanov" },
        { _id: "pfo-contracts", project_id: PORTAL, folder_path: "/Contracts", modified_at: ago(15), modified_by_name: "Elena Marinova" },
      ],
    };
  },

  routes(router, ctx) {
    const files = (/** @type {string} */ projectId) => ctx.rows(FILES).filter((row) => row.project_id === projectId);
    const folders = (/** @type {string} */ projectId) => ctx.rows(FOLDERS).filter((row) => row.project_id === projectId);
    const replace = (/** @type {string} */ name, /** @type {Row[]} */ rows) => {
      ctx.state().collections[name] = rows;
    };
    /** @param {import("express").Request} req */
    const byName = (req) => {
      const me = ctx.me(req);
      return me ? String(me.name ?? `${me.first_name ?? ""} ${me.last_name ?? ""}`).trim() : "Unknown";
    };
    /** @param {import("express").Request} req */
    const pid = (req) => idText(req.params.projectId);
    const find = (/** @type {import("express").Request} */ req) => files(pid(req)).find((row) => rowId(row) === idText(req.params.fileId));
    /** @param {string} projectId @param {string} path */
    const ensureFolder = (projectId, path, /** @type {string} */ by) => {
      if (path === "/" || folders(projectId).some((row) => row.folder_path === path)) return;
      ctx.rows(FOLDERS).push({ _id: newId("pfo"), project_id: projectId, folder_path: path, modified_at: new Date(ctx.clock.now()).toISOString(), modified_by_name: by });
    };

    router.get("/project-files/:projectId", (req, res) => ok(res, page(files(pid(req)).map(shown), { ...req.query, limit: 100 })));

    router.get("/project-files/:projectId/folders", (req, res) =>
      ok(res, folders(pid(req)).map(({ folder_path, modified_at, modified_by_name }) => ({ folder_path, modified_at, modified_by_name }))),
    );

    router.post("/project-files/:projectId/folders", (req, res) => {
      const path = normalize(req.body?.folder_path);
      if (path === "/" || path.split("/").some((part, i) => i > 0 && part.trim() === "")) return refuse(res, 400, "A folder needs a name");
      if (folders(pid(req)).some((row) => row.folder_path === path)) return refuse(res, 409, "A folder with this name already exists");
      ensureFolder(pid(req), path, byName(req));
      return ok(res, { folder_path: path }, 201);
    });

    router.patch("/project-files/:projectId/folders/rename", (req, res) => {
      const from = normalize(req.body?.old_path);
      const to = normalize(req.body?.new_path);
      if (from === "/" || to === "/") return refuse(res, 400, "The project root cannot be renamed");
      if (atOrInside(to, from) && to !== from) return refuse(res, 400, "A folder cannot move into itself");
      const projectId = pid(req);
      const moved = (/** @type {string} */ path) => (atOrInside(path, from) ? to + path.slice(from.length) : path);
      const known = folders(projectId).some((row) => atOrInside(row.folder_path, from)) || files(projectId).some((row) => atOrInside(normalize(row.folder_path), from));
      if (!known) return refuse(res, 404, "Folder not found");
      for (const row of ctx.rows(FOLDERS)) if (row.project_id === projectId) row.folder_path = moved(row.folder_path);
      for (const row of ctx.rows(FILES)) if (row.project_id === projectId) row.folder_path = moved(normalize(row.folder_path));
      ensureFolder(projectId, to, byName(req));
      return ok(res, { old_path: from, new_path: to });
    });

    router.post("/project-files/:projectId/folders/delete", (req, res) => {
      const path = normalize(req.body?.folder_path);
      if (path === "/") return refuse(res, 400, "The project root cannot be deleted");
      const projectId = pid(req);
      replace(FOLDERS, ctx.rows(FOLDERS).filter((row) => row.project_id !== projectId || !atOrInside(row.folder_path, path)));
      replace(FILES, ctx.rows(FILES).filter((row) => row.project_id !== projectId || !atOrInside(normalize(row.folder_path), path)));
      return ok(res, { deleted: path });
    });

    router.get("/project-files/:projectId/folders/download", (req, res) => {
      const path = normalize(/** @type {Record<string, unknown>} */ (req.query).path);
      const inside = files(pid(req)).filter((row) => atOrInside(normalize(row.folder_path), path));
      if (inside.length === 0) return refuse(res, 404, "The folder is empty");
      const entries = inside.map((row) => {
        const folder = normalize(row.folder_path);
        const relative = path === "/" ? folder : folder.slice(path.length);
        return { name: `${relative.replace(/^\//, "")}${relative === "/" || relative === "" ? "" : "/"}${row.original_name ?? row.filename}`, bytes: Buffer.from(row.content ?? "", "base64") };
      });
      const name = path === "/" ? "project" : path.slice(path.lastIndexOf("/") + 1);
      res.setHeader("Content-Type", "application/zip");
      res.setHeader("Content-Disposition", `attachment; filename="${name.replace(/[^A-Za-z0-9_-]+/g, "-")}.zip"`);
      res.status(200).end(zipArchive(entries));
    });

    router.post("/project-files/:projectId/upload", express.raw({ type: "multipart/form-data", limit: "30mb" }), (req, res) => {
      const body = Buffer.isBuffer(req.body) ? req.body : Buffer.alloc(0);
      const parts = multipartParts(body, String(req.headers["content-type"] ?? ""));
      const chosen = parts.find((part) => part.name === "file" && part.fileName !== null);
      if (!chosen) return refuse(res, 400, "No file was sent");
      const folder = normalize(parts.find((part) => part.name === "folder_path")?.bytes.toString("utf8"));
      const name = (chosen.fileName ?? "file").split(/[\\/]/).pop() || "file";
      const row = {
        _id: newId("pf"),
        project_id: pid(req),
        filename: `${Date.now()}-${name}`,
        original_name: name,
        mime_type: chosen.type ?? "application/octet-stream",
        size: chosen.bytes.length,
        folder_path: folder,
        uploaded_at: new Date(ctx.clock.now()).toISOString(),
        uploaded_by_name: byName(req),
        content: chosen.bytes.toString("base64"),
      };
      ctx.rows(FILES).push(row);
      return ok(res, shown(row), 201);
    });

    router.get("/project-files/:projectId/:fileId/download", (req, res) => {
      const row = find(req);
      if (!row) return refuse(res, 404, "File not found");
      res.setHeader("Content-Type", row.mime_type ?? "application/octet-stream");
      res.setHeader("Content-Disposition", `attachment; filename="${row.original_name ?? row.filename}"`);
      res.status(200).end(Buffer.from(row.content ?? "", "base64"));
    });

    router.patch("/project-files/:projectId/:fileId/rename", (req, res) => {
      const row = find(req);
      if (!row) return refuse(res, 404, "File not found");
      const name = idText(req.body?.name).trim();
      if (name === "" || /[\\/]/.test(name)) return refuse(res, 400, "A file name cannot be empty or hold slashes");
      row.original_name = name;
      return ok(res, shown(row));
    });

    router.patch("/project-files/:projectId/:fileId", (req, res) => {
      const row = find(req);
      if (!row) return refuse(res, 404, "File not found");
      row.folder_path = normalize(req.body?.folder_path);
      return ok(res, shown(row));
    });

    router.delete("/project-files/:projectId/:fileId", (req, res) => {
      const row = find(req);
      if (!row) return refuse(res, 404, "File not found");
      replace(FILES, ctx.rows(FILES).filter((other) => other !== row));
      return ok(res, { deleted: rowId(row) });
    });

    router.patch("/project-files/:fileId", (req, res) => {
      const row = ctx.rows(FILES).find((other) => rowId(other) === idText(req.params.fileId));
      if (!row) return refuse(res, 404, "File not found");
      if (typeof req.body?.client_visible !== "boolean") return refuse(res, 400, "client_visible must be true or false");
      row.client_visible = req.body.client_visible;
      return ok(res, shown(row));
    });
  },
};
