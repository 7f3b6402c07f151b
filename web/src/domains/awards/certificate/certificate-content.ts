// What an award's certificate says, worked out once when the dialog opens:
// the award's own texts in the interface language and the translated labels
// around them. The dialog, the e-mail draft and the PDF all read this one
// record, so they never disagree on what is shown and what is withheld.

export type CertificateLabels = {
  // "Earned {{date}}" with the long date; "" without an earned date.
  earnedLong: string;
  // The first word of "Earned {{date}}", the PDF's column label.
  earnedWord: string;
  recipient: string;
  awardedTo: string;
  pdfAwardedTo: string;
  reward: string;
  issuedBy: string;
  monetaryReward: string;
  htmlAward: string;
  htmlAwardedTo: string;
  htmlEarned: string;
  htmlIssuedBy: string;
  htmlReward: string;
};

export type CertificateContent = {
  id: string;
  title: string;
  description: string;
  tierLabel: string;
  typeLabel: string;
  serial: string;
  // `systemLabel` for the service's own awards, else the issuer's name.
  issuer: string;
  // The issuer's name as stored: the PDF signs with "Corvane" without one.
  issuedByName: string;
  recipientName: string;
  departmentName: string;
  teamName: string;
  // Points grouped in thousands, "" for none.
  points: string;
  // The formatted amount when the viewer may see it, else null.
  money: string | null;
  // "MMMM d, yyyy" and "MMM d, yyyy" of the earned date, "" without one.
  dateLong: string;
  dateShort: string;
  labels: CertificateLabels;
};

// The department and team names that are set, " / " between them.
export function unitLine(content: Pick<CertificateContent, "departmentName" | "teamName">): string {
  return [content.departmentName, content.teamName].filter((name) => name !== "").join(" / ");
}
