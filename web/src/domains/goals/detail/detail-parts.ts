// The look the goal detail's sections share.
export const sectionTitle = "text-xs font-semibold uppercase tracking-wide text-muted-foreground";
