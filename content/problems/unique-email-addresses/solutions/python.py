class Solution:
    def numUniqueEmails(self, emails: List[str]) -> int:
        inboxes = set()
        for email in emails:
            local, domain = email.split("@")
            local = local.split("+")[0].replace(".", "")
            inboxes.add(local + "@" + domain)
        return len(inboxes)
