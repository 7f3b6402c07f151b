// The shape of one resource area of the service double: the demo data it
// adds to the company and the endpoints it serves before the plain
// collection routes. Areas are listed in areas.mjs.

/**
 * @typedef {Record<string, any>} Row
 * @typedef {import("./sessions.mjs").Sessions} Sessions
 * @typedef {{
 *   tenantId: string;
 *   accounts: { email: string; password: string; employeeId: string; twoFactor: boolean }[];
 *   collections: Record<string, Row[]>;
 *   settingsId: string;
 * }} DemoState
 * @typedef {{
 *   state: () => DemoState;
 *   sessions: Sessions;
 *   clock: { now: () => number };
 *   toCompany: (event: string, payload: unknown) => void;
 *   rows: (name: string) => Row[];
 *   employeeOf: (req: import("express").Request) => string | undefined;
 *   me: (req: import("express").Request) => Row | undefined;
 *   realtime: () => import("socket.io").Namespace;
 * }} AreaContext
 * @typedef {{
 *   demo?: (now: Date, collections: Record<string, Row[]>) => Record<string, Row[]>;
 *   publicRoutes?: (router: import("express").Router, ctx: AreaContext) => void;
 *   routes?: (router: import("express").Router, ctx: AreaContext) => void;
 *   realtime?: (socket: import("socket.io").Socket, ctx: AreaContext) => void;
 * }} Area
 */

export {};
