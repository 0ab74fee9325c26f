def accounts_merge(accounts)
  parent = (0...accounts.size).to_a
  find = lambda do |x|
    while parent[x] != x
      parent[x] = parent[parent[x]] # path halving
      x = parent[x]
    end
    x
  end
  owner = {} # address -> first account that holds it
  accounts.each_with_index do |(_, *emails), i|
    emails.each do |email|
      if owner.key?(email)
        parent[find.(i)] = find.(owner[email]) # same person
      else
        owner[email] = i
      end
    end
  end
  owner.keys
       .group_by { |email| find.(owner[email]) }
       .map { |root, emails| [accounts[root][0], *emails.sort] }
end
