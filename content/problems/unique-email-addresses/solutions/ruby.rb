# @param {String[]} emails
# @return {Integer}
def num_unique_emails(emails)
  inboxes = Set.new
  emails.each do |email|
    key = +''
    i = 0
    # The local name ends at '+' or '@'; dots in it are skipped.
    until email[i] == '+' || email[i] == '@'
      key << email[i] unless email[i] == '.'
      i += 1
    end
    key << email[email.index('@', i)..] # the domain is kept as written
    inboxes << key
  end
  inboxes.size
end
