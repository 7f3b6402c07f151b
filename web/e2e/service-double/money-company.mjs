// The demo company with the projects whose budget and invoices the money
// checks open. They stay out of the plain demo company, whose project counts
// the projects page's checks read.
import { projectInvoicesDemo } from "./areas/project-invoices.mjs";
import { projectMoneyDemo } from "./areas/project-money.mjs";
import { demoCompany } from "./demo-company.mjs";

/** @param {Date} now */
export function withMoneyProjects(now) {
  const company = demoCompany(now);
  Object.assign(company.collections, projectMoneyDemo(now, company.collections));
  Object.assign(company.collections, projectInvoicesDemo(now, company.collections));
  return company;
}
