// The demo company the service double starts with: Larkspur Studio Ltd, one
// tenant with its accounts and the demo data of every area (areas.mjs).
// Everything lives in memory and is rebuilt by `demoCompany()`.
import { AREAS } from "./areas.mjs";
import { DEMO_TENANT_ID, demoAccounts } from "./areas/accounts.mjs";

/** @typedef {import("./area.mjs").DemoState} DemoState */

/** @param {Date} [now] @returns {DemoState} */
export function demoCompany(now = new Date()) {
  /** @type {DemoState["collections"]} */
  const collections = {};
  for (const area of AREAS) Object.assign(collections, area.demo?.(now, collections));
  return { tenantId: DEMO_TENANT_ID, settingsId: "settings-1", accounts: demoAccounts(), collections };
}
