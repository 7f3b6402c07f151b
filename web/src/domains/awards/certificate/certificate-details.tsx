// The certificate's right column, top to bottom: the eyebrow, the title and
// description, the chips, the earned line, the three stat boxes, the
// recipient, the nomination and the tags. What it shows of money was
// settled in the content: null means this viewer does not see it.
import { Check, Eye, Heart, Sparkles } from "lucide-react";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";

import { InitialsAvatar } from "../../goals/goal-helpers/initials-avatar";
import type { AwardView } from "../award-view";
import type { CertificateContent } from "./certificate-content";

const SELF_REPORTED = "Self-Reported";

export type CertificateDetailsProps = { award: AwardView; content: CertificateContent; currencyCode: string };

function Chip({ children }: { children: ReactNode }) {
  return (
    <span className="inline-flex items-center gap-1.5 rounded-full border border-border bg-muted px-2.5 py-0.5 text-xs text-muted-foreground">
      {children}
    </span>
  );
}

function StatBox({ label, value, caption }: { label: string; value: string; caption: string }) {
  return (
    <div className="flex min-w-0 flex-col gap-1 rounded-lg border border-border bg-muted/40 px-3 py-2.5">
      <span className="text-[11px] font-semibold tracking-wider text-muted-foreground uppercase">{label}</span>
      <span className="text-base leading-snug font-semibold break-words text-foreground">{value}</span>
      <span className="truncate text-xs text-muted-foreground">{caption}</span>
    </div>
  );
}

function Chips({ award, content }: { award: AwardView; content: CertificateContent }) {
  const { t } = useTranslation("awards");
  return (
    <div className="flex flex-wrap items-center gap-2">
      <Chip>
        <span aria-hidden="true" className="h-2 w-2 rounded-full" style={{ backgroundColor: content.type.color }} />
        {content.typeLabel}
      </Chip>
      {award.category !== "" ? (
        <Chip>{award.category === SELF_REPORTED ? t("selfReportedBadge") : award.category}</Chip>
      ) : null}
      {award.is_featured ? (
        <Chip>
          <Sparkles aria-hidden="true" className="h-3 w-3 text-[var(--tier)]" />
          {t("featuredLabel")}
        </Chip>
      ) : null}
    </div>
  );
}

function Recipient({ award, content }: { award: AwardView; content: CertificateContent }) {
  const { t } = useTranslation(["awards", "common"]);
  const units = content.departmentName !== "" && content.teamName !== "" ? `${content.departmentName} / ${content.teamName}` : content.departmentName || content.teamName;
  return (
    <div className="flex items-center gap-3 rounded-lg border border-border px-3 py-2.5">
      <InitialsAvatar name={content.recipientName || "—"} size="md" />
      <div className="min-w-0 flex-1">
        <div className="truncate text-sm font-semibold text-foreground">{content.recipientName || "—"}</div>
        {units !== "" ? <div className="truncate text-xs text-muted-foreground">{units}</div> : null}
      </div>
      {award.is_public ? (
        <Chip>
          <Eye aria-hidden="true" className="h-3 w-3" />
          {t("common:public", "Public")}
        </Chip>
      ) : null}
    </div>
  );
}

export function CertificateDetails({ award, content, currencyCode }: CertificateDetailsProps) {
  const { t } = useTranslation(["awards", "common"]);
  return (
    <>
      <div className="flex items-center gap-2 text-xs font-semibold tracking-wider text-[var(--tier)] uppercase">
        <span aria-hidden="true" className="h-1.5 w-1.5 rounded-full bg-[var(--tier)]" />
        {content.tierLabel} · {t("awardLabelSingular")}
      </div>
      <div className="flex flex-col gap-1.5">
        <h2 className="text-2xl leading-tight font-semibold break-words text-foreground">{content.title}</h2>
        {content.description !== "" ? <p className="text-sm leading-relaxed text-muted-foreground">{content.description}</p> : null}
      </div>
      <Chips award={award} content={content} />
      <div className="flex flex-wrap items-center gap-2 text-xs text-muted-foreground">
        <Check aria-hidden="true" className="h-3.5 w-3.5 text-[var(--tier)]" />
        <span>{t("earnedLabel", "Earned {{date}}", { date: content.dateShort || "--" })}</span>
        <span aria-hidden="true">·</span>
        <span>
          {t("issuedBy")} {content.issuer}
        </span>
      </div>
      <div className="grid grid-cols-3 gap-2">
        <StatBox label={t("ptsUnit", "pts")} value={content.points || "—"} caption={t("rewardValueLabel")} />
        <StatBox
          label={t("rewardValueLabel")}
          value={content.money ?? "—"}
          caption={content.money !== null ? currencyCode || "EUR" : t("noMonetaryReward")}
        />
        <StatBox
          label={t("awardsFilterTypes", "Type")}
          value={content.typeLabel}
          caption={award.is_public ? t("common:public", "Public") : t("privateLabel")}
        />
      </div>
      <Recipient award={award} content={content} />
      {award.nomination_reason !== "" ? (
        <div className="rounded-lg border border-[color-mix(in_srgb,var(--tier)_35%,transparent)] bg-[color-mix(in_srgb,var(--tier)_8%,transparent)] px-3 py-2.5">
          <div className="flex items-center gap-1.5 text-xs font-semibold text-foreground">
            <Heart aria-hidden="true" className="h-3.5 w-3.5 text-[var(--tier)]" />
            {t("nominatedBy")} {award.nominated_by_name}
          </div>
          <p className="mt-1 text-sm text-muted-foreground italic">{award.nomination_reason}</p>
        </div>
      ) : null}
      {award.tags.length > 0 ? (
        <div className="flex flex-wrap gap-1.5">
          {award.tags.map((tag, i) => (
            <Chip key={`${tag}-${i}`}>{tag}</Chip>
          ))}
        </div>
      ) : null}
    </>
  );
}
