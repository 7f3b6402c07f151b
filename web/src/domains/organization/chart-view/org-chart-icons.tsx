// A line icon of the chart's card buttons: a mask over the current text
// colour (org-chart-icons.css), sized by the box it stands in.
import "./org-chart-icons.css";

import type { OrgChartIconName } from "./card-rules";

export type OrgChartIconProps = { name: OrgChartIconName; className: string };

export function OrgChartIcon({ name, className }: OrgChartIconProps) {
  return <span aria-hidden="true" className={`org-icon org-icon-${name} ${className}`} />;
}
