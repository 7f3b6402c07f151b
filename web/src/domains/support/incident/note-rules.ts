// What the note composer offers and sends. A sales lead has no dashboard:
// every note to it is client-visible and e-mailed. A customer-dashboard
// incident may e-mail a client-visible note to its reporter. Pure.

export type NoteVisibility = "internal" | "client";

export type NoteComposer = {
  toggleShown: boolean;
  emailShown: boolean;
  emailLocked: boolean;
  visibility: NoteVisibility;
  notifyEmail: boolean;
};

export function noteComposer(incident: { source: string; reporter_email: string }, chosen: NoteVisibility, ticked: boolean): NoteComposer {
  const salesLead = incident.source === "sales_lead";
  const visibility: NoteVisibility = salesLead ? "client" : chosen;
  const emailShown = incident.reporter_email !== "" && (salesLead || (incident.source === "customer_dashboard" && visibility === "client"));
  return {
    toggleShown: !salesLead,
    emailShown,
    emailLocked: salesLead,
    visibility,
    notifyEmail: emailShown && visibility === "client" && (salesLead || ticked),
  };
}

export function noteBody(text: string, composer: NoteComposer): { body: string; visibility: NoteVisibility; notify_email: boolean } | null {
  const body = text.trim();
  if (body === "") return null;
  return { body, visibility: composer.visibility, notify_email: composer.notifyEmail };
}
