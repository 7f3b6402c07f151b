// What every inline section of the incident detail receives from the modal.
import type { SectionEditor } from "../detail/use-section-editor";
import type { DetailIncident } from "./detail-record";
import type { IncidentSection, SectionDrafts } from "./section-saves";

export type InlineSections = {
  shown: DetailIncident;
  editor: SectionEditor<IncidentSection, SectionDrafts>;
  locked: boolean;
  onStart: (section: IncidentSection) => void;
  onSave: (section: IncidentSection) => void;
};

export const TEXT_AREA_CLASS = "min-h-[88px] w-full rounded-md border border-input bg-background px-3 py-2 text-sm outline-none focus:ring-2 focus:ring-primary/50";
export const TEXT_FIELD_CLASS = "h-9 w-full rounded-md border border-input bg-background px-3 text-sm outline-none focus:ring-2 focus:ring-primary/50";
export const INFO_CARD_CLASS = "flex min-w-0 flex-col gap-1 rounded-md border border-border bg-muted/30 px-3 py-2";
