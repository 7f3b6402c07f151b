// Stands in for the company details until they are built.
export function CompanyDetailsSettings() {
  return null;
}
