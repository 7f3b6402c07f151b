// `LegalPage`: every legal document that concerns the user. The notices that
// apply to the user and the open-source notices open here; the employer's
// notices open here and take the acknowledgement they require; managers also
// see the workspace's agreement documents, which open on the legal site.
// Which terms versions the user accepted heads the page.
import { ArrowLeft } from "lucide-react";
import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { useNavigate } from "react-router";

import type { WorkforceNotice } from "../../api/records/communication";
import { useTermsStatus } from "../../api/resources/communication/legal";
import {
  useAcknowledgeWorkforceNotice,
  usePublishedWorkforceNotices,
} from "../../api/resources/communication/workforce-notices";
import { LoadingState } from "../../ui/blocks/loading-state";
import { buttonSecondary, card, chip } from "../../ui/design/recipes";
import { cn } from "../../lib/cn";
import { LEGAL_DOCUMENTS, LEGAL_VERSIONS, type LegalDocument } from "../../api/records/legal-documents";
import {
  LEGAL_CONTACT_EMAIL,
  openLegalDocument,
  openMailTo,
  PRIVACY_CONTACT_EMAIL,
} from "../../domains/legal/legal-site";
import { usePermissions } from "../../domains/people/permissions/use-permissions";
import { toast } from "../../ui/toast/toast-store";
import { DocumentRow } from "./document-row";
import { LegalDocumentDialog, type LegalDocumentDialogProps } from "./legal-document-dialog";
import { OPEN_SOURCE_NOTICES } from "./open-source-notices";
import { AcceptanceSummary } from "./acceptance-summary";
import { acceptanceDot, noticeState } from "./terms-summary";

type Reading = Omit<LegalDocumentDialogProps, "open" | "onClose"> & { noticeId?: string };

function Section({ title, description, children }: { title: string; description: string; children: ReactNode }) {
  return (
    <section className="flex flex-col gap-2">
      <div>
        <h2 className="text-base font-semibold text-foreground">{title}</h2>
        <p className="text-sm text-muted-foreground">{description}</p>
      </div>
      <ul className={cn(card, "overflow-hidden")}>{children}</ul>
    </section>
  );
}

function noticeText(notice: WorkforceNotice, field: string): string {
  const value = notice[field];
  return typeof value === "string" ? value : "";
}

function useDocumentTexts() {
  const { t } = useTranslation("legal");
  return (doc: LegalDocument) => ({
    title: t(`documents.${doc.key}.title`, { defaultValue: doc.title }),
    description: t(`documents.${doc.key}.description`, { defaultValue: doc.description }),
  });
}

export function LegalPage() {
  const { t } = useTranslation("legal");
  const navigate = useNavigate();
  const permissions = usePermissions();
  const terms = useTermsStatus();
  const notices = usePublishedWorkforceNotices();
  const acknowledge = useAcknowledgeWorkforceNotice();
  const textsOf = useDocumentTexts();
  const [reading, setReading] = useState<Reading | null>(null);
  const status = terms.isError ? undefined : terms.data;

  const dotOf = (key: string) => {
    const state = acceptanceDot(status, key);
    if (!state) return null;
    return { state, label: state.current ? t("dotAccepted", { version: state.version }) : t("dotCurrent", { version: state.version }) };
  };

  const acknowledgeNotice = (id: string) =>
    acknowledge.mutate(id, {
      onSuccess: () => {
        toast.success(t("acknowledged"));
        setReading(null);
      },
      onError: () => toast.error(t("acknowledgeFailed")),
    });

  const publishedNotices = notices.isError ? [] : (notices.data ?? []);
  const workerDocs = LEGAL_DOCUMENTS.filter((d) => d.audience === "worker");
  const companyDocs = LEGAL_DOCUMENTS.filter((d) => d.audience === "company");

  return (
    <div className="mx-auto flex max-w-3xl flex-col gap-6 px-6 py-6">
      <div>
        <button type="button" className={cn(buttonSecondary, "px-3 py-1.5")} onClick={() => navigate("/settings")}>
          <ArrowLeft aria-hidden="true" className="h-4 w-4" />
          {t("backToSettings")}
        </button>
      </div>
      <header>
        <h1 className="text-2xl font-semibold text-foreground">{t("title")}</h1>
        <p className="mt-1 text-sm text-muted-foreground">{t("subtitle")}</p>
      </header>

      {terms.isPending ? <LoadingState /> : null}
      {status ? <AcceptanceSummary status={status} /> : null}

      <Section title={t("forYouTitle")} description={t("forYouDescription")}>
        {workerDocs.map((doc) => {
          const texts = textsOf(doc);
          return (
            <DocumentRow
              key={doc.key}
              {...texts}
              version={LEGAL_VERSIONS[doc.key]}
              dot={dotOf(doc.key)}
              onOpen={() => setReading({ title: texts.title, slug: doc.slug, version: LEGAL_VERSIONS[doc.key] })}
            />
          );
        })}
      </Section>

      <Section title={t("openSourceTitle")} description={t("openSourceDescription")}>
        {OPEN_SOURCE_NOTICES.map((notice) => (
          <DocumentRow
            key={notice.key}
            title={t(`openSource.${notice.key}`)}
            onOpen={() => {
              void notice.load().then((markdown) => setReading({ title: t(`openSource.${notice.key}`), markdown }));
            }}
          />
        ))}
      </Section>

      {publishedNotices.length > 0 ? (
        <Section title={t("employerTitle")} description={t("employerDescription")}>
          {publishedNotices.map((notice) => {
            const state = noticeState(notice);
            const version = noticeText(notice, "version");
            return (
              <DocumentRow
                key={notice.id}
                title={noticeText(notice, "title")}
                version={version ? `v${version}` : undefined}
                badge={
                  <span className={cn(chip.sm, state === "required" && "border-amber-500/40 bg-amber-500/10")}>
                    {t(`noticeState.${state}`)}
                  </span>
                }
                onOpen={() =>
                  setReading({
                    title: noticeText(notice, "title"),
                    markdown: noticeText(notice, "body_markdown"),
                    version: version || undefined,
                    noticeId: state === "required" ? notice.id : undefined,
                  })
                }
              />
            );
          })}
        </Section>
      ) : null}

      {permissions.isAtLeast("mLevelExecutive") ? (
        <Section title={t("agreementTitle")} description={t("agreementDescription")}>
          {companyDocs.map((doc) => (
            <DocumentRow
              key={doc.key}
              {...textsOf(doc)}
              version={LEGAL_VERSIONS[doc.key]}
              dot={dotOf(doc.key)}
              external
              onOpen={() => openLegalDocument(doc.slug)}
            />
          ))}
        </Section>
      ) : null}

      <ContactLine />

      {reading ? (
        <LegalDocumentDialog
          open
          onClose={() => setReading(null)}
          {...reading}
          onAcknowledge={reading.noticeId ? () => acknowledgeNotice(reading.noticeId!) : undefined}
          acknowledgePending={acknowledge.isPending}
        />
      ) : null}
    </div>
  );
}

function MailLink({ address }: { address: string }) {
  return (
    <a
      href={`mailto:${address}`}
      className="text-primary underline"
      onClick={(event) => {
        event.preventDefault();
        openMailTo(address);
      }}
    >
      {address}
    </a>
  );
}

function ContactLine() {
  const { t } = useTranslation("legal");
  return (
    <p className="text-sm text-muted-foreground">
      {t("contactQuestions")} <MailLink address={LEGAL_CONTACT_EMAIL} />
      {t("contactPrivacy")} <MailLink address={PRIVACY_CONTACT_EMAIL} />
      {t("contactEnd")}
    </p>
  );
}
