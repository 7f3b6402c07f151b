// What an award's certificate says, worked out once when the dialog opens:
// the award's own texts in the interface language and the translated labels
// around them. The dialog, the e-mail draft and the PDF all read this one
// record, so they never disagree on what is shown and what is withheld.
import { formatMoney } from "../../../lib/money-format";
import { localizeAwardText, type CatalogueTranslate } from "../../goals/catalogue/catalogue-texts";
import { AWARD_TYPES, awardTypeEntry, SYSTEM_ISSUER, UNKNOWN_RECIPIENT, type AwardTypeEntry, type AwardView } from "../award-view";
import { formatAwardDate } from "../award-filters";
import { awardRarity, RARITY_LABEL_KEYS, type AwardTier } from "../rarity/award-rarity";
import { groupPoints } from "../rarity/group-points";
import { awardSerial } from "./certificate-text";

export type CertificateLabels = {
  // "Earned {{date}}" with the long date; "" without an earned date.
  earnedLong: string;
  // The first word of "Earned {{date}}", the PDF's column label.
  earnedWord: string;
  recipient: string;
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
  tier: AwardTier;
  type: AwardTypeEntry;
  title: string;
  description: string;
  tierLabel: string;
  typeLabel: string;
  serial: string;
  // `systemLabel` for the service's own awards, else the issuer's name.
  issuer: string;
  // The issuer's name as stored: the PDF signs with "Corvane" without one.
  issuedByName: string;
  // "" for a recipient nobody could name; each form shows its own dash.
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

// Who is looking: the money of an award is shown to its recipient and to
// team leaders and above, never to another team member.
export type CertificateViewer = { id: string; atLeastTeamLeader: boolean };

export function canSeeMonetaryReward(award: Pick<AwardView, "recipient_id" | "monetary_value">, viewer: CertificateViewer): boolean {
  const own = viewer.id !== "" && viewer.id === award.recipient_id;
  return (viewer.atLeastTeamLeader || own) && award.monetary_value > 0;
}

// "" for a date that is missing or cannot be read.
export function certificateDate(value: string, pattern: string): string {
  const text = formatAwardDate(value, pattern);
  return text === "--" ? "" : text;
}

// The English texts shown while a label has no translation.
const TYPE_DEFAULTS: Readonly<Record<string, string>> = {
  typeRecognition: "Recognition",
  typeAchievement: "Achievement",
  typeMilestone: "Milestone",
  typePeerNomination: "Peer Nomination",
  typePerformance: "Performance",
};
const TIER_DEFAULTS: Readonly<Record<AwardTier, string>> = { common: "Common", rare: "Rare", epic: "Epic", legendary: "Legendary" };

export function certificateContent(award: AwardView, t: CatalogueTranslate, viewer: CertificateViewer): CertificateContent {
  const tr = (key: string, defaultValue: string, options: Record<string, unknown> = {}) => t(key, { defaultValue, ...options });
  const tier = awardRarity(award);
  const type = awardTypeEntry(award.type) ?? AWARD_TYPES.achievement;
  const { title, description } = localizeAwardText(award.title, award.description, t);
  const dateLong = certificateDate(award.issued_at, "MMMM d, yyyy");
  const issuer = award.issued_by_name === SYSTEM_ISSUER ? tr("awards:systemLabel", "System") : award.issued_by_name;
  const earnedWord = tr("awards:earnedLabel", "Earned {{date}}", { date: "" }).trim().split(/\s+/)[0] ?? "";
  return {
    id: award.id,
    tier,
    type,
    title,
    description,
    tierLabel: tr(`awards:${RARITY_LABEL_KEYS[tier]}`, TIER_DEFAULTS[tier]),
    typeLabel: tr(`awards:${type.labelKey}`, TYPE_DEFAULTS[type.labelKey] ?? type.labelKey),
    serial: awardSerial(award.id),
    issuer,
    issuedByName: award.issued_by_name,
    recipientName: award.recipient_name === UNKNOWN_RECIPIENT ? "" : award.recipient_name,
    departmentName: award.recipient_department_name,
    teamName: award.recipient_team_name,
    points: award.reward_points > 0 ? groupPoints(award.reward_points) : "",
    money: canSeeMonetaryReward(award, viewer) ? formatMoney(award.monetary_value, award.monetary_currency) : null,
    dateLong,
    dateShort: certificateDate(award.issued_at, "MMM d, yyyy"),
    labels: {
      earnedLong: award.issued_at === "" ? "" : tr("awards:earnedLabel", "Earned {{date}}", { date: dateLong || "--" }),
      earnedWord,
      recipient: tr("common:recipient", "Recipient"),
      pdfAwardedTo: tr("common:recipient", "Awarded to"),
      reward: tr("awards:rewardValueLabel", "Reward"),
      issuedBy: tr("awards:issuedBy", "Issued by"),
      monetaryReward: tr("awards:monetaryRewardLabel", "Monetary reward"),
      htmlAward: tr("awards:certificateWordAward", "Award"),
      htmlAwardedTo: tr("awards:certificateAwardedTo", "Awarded to"),
      htmlEarned: tr("awards:certificateEarned", "Earned"),
      htmlIssuedBy: tr("awards:certificateIssuedBy", "Issued by"),
      htmlReward: tr("awards:certificateReward", "Reward"),
    },
  };
}
